// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QTouchEvent>
#include <QWheelEvent>
#include <cstdint>
#include <optional>

#include "platform/core/WheelFace.h"
#include "platform/core/WheelTravel.h"
#include "platform/pixels/Bitmap.h"
#include "widget/quorthumbwheel.h"
#include "widget/quorthumbwheelmotion.h"

// The wheel's state, and the one path every turn goes through: a drag, a finger and the flywheel
// and spring all press, move by pixels and release through Pressed(), MoveBy() and Released().
class QuorThumbWheelPrivate {
  public:
    explicit QuorThumbWheelPrivate(QuorThumbWheel& wheel) : q(wheel) {}

    static QuorThumbWheelPrivate& Of(QuorThumbWheel& wheel) { return *wheel.d; }

    // The hand (or a finger) takes the wheel: sliderPressed.
    void Pressed();
    // Turns the wheel by pixels of travel towards its maximum (negative: towards its minimum); each
    // pixelsPerStep of them is one singleStep. The ribs follow every pixel.
    void MoveBy(std::int64_t pixels);
    // The hand lets go: sliderReleased, and the value catches up when tracking is off; then the
    // flywheel or the spring may take the wheel on.
    void Released();
    // The wheel comes to rest on its value's step.
    void Settle();
    // The wheel is disabled: it turns no further, by hand or by itself.
    void Disabled();

    // Pixels of travel towards the maximum for a pointer's travel along the axis in widget pixels.
    std::int64_t TravelOf(QPoint motion) const;
    // The travel's grid: one step per singleStep from the minimum, the last one ending on the maximum.
    void FitTravel();
    std::int64_t StepOf(int value) const;
    int ValueOfStep(std::int64_t step) const;
    // Keys and page steps go on from the other end past an end when the wheel wraps: called when an
    // action has moved the slider's position but not yet its value.
    void WrapAction(int action);
    // Scrolling as QAbstractSlider does it, but going on from the other end past an end.
    bool ScrollWrapping(const QWheelEvent& event);
    void Touch(QTouchEvent& event);
    // Counts the laps of a value that went past an end before it wrapped.
    void CountLaps(std::int64_t unwrapped);
    // The value a key or scroll action that went past an end reaches when the wheel wraps.
    int Wrapped(std::int64_t value) const;

    // The colours in use: the program's when it set one, else the palette's.
    QColor Background() const;
    QColor BevelTopLeft() const;
    QColor BevelBottomRight() const;
    QColor Notch() const;
    // The ribs' offset as the face shows it, counted so that they roll under the pointer.
    std::int64_t FaceOffset() const;
    void Compose(double ratio);

    QuorThumbWheel& q;

    int pixelsPerStep = 10;
    int borderWidth = 2;
    int notchWidth = 5;
    int notchSpacing = 5;
    std::optional<QColor> background;
    std::optional<QColor> bevelTopLeft;
    std::optional<QColor> bevelBottomRight;
    std::optional<QColor> notch;
    bool wrapping = false;
    double mass = 0.0;
    bool springsBack = false;
    int restValue = 0;

    ClassLib::TWheelTravel travel;
    QuorThumbWheelMotion freeMotion{*this};
    // The whole turns a wrapping wheel has made past an end, forward or back, so that its ribs keep
    // rolling across the wrap.
    std::int64_t laps = 0;
    bool dragging = false;
    QPoint lastPoint;
    std::optional<int> touchPoint;
    // Scroll accumulated towards the next whole step while wrapping, as QAbstractSlider keeps it.
    double scrollAccumulated = 0.0;

    ClassLib::TWheelFace face;
    ClassLib::TBitmap bitmap;
    QImage image;
};
