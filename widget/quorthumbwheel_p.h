// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QMargins>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QTouchEvent>
#include <QWheelEvent>
#include <cstdint>
#include <optional>

#include "platform/core/WheelFace.h"
#include "platform/core/WheelModel.h"
#include "platform/input/FirstFinger.h"
#include "platform/input/PointerTravel.h"
#include "platform/input/WheelHand.h"
#include "platform/pixels/Bitmap.h"
#include "widget/quorthumbwheel.h"
#include "widget/quorthumbwheelmotion.h"

// The wheel's state, and the one path every turn goes through: a drag, a finger and the flywheel
// and spring all press, move by pixels and release through Take(), MoveBy() and LetGo().
class QuorThumbWheelPrivate final : public ClassLib::TWheelHand {
  public:
    explicit QuorThumbWheelPrivate(QuorThumbWheel& wheel) : q(wheel) {}

    static QuorThumbWheelPrivate& Of(QuorThumbWheel& wheel) { return *wheel.d; }

    bool MayTake() const override { return !dragging && q.minimum() != q.maximum(); }
    // The hand (or a finger) takes the wheel: sliderPressed.
    void Take() override;
    void SlideBy(QPoint motion) override;
    // Turns the wheel by pixels of travel towards its maximum (negative: towards its minimum); each
    // pixelsPerStep of them is one singleStep. The ribs follow every pixel.
    void MoveBy(std::int64_t pixels);
    // The slider's position follows the step the ribs are on.
    void FollowTravel();
    // The hand lets go: sliderReleased, and the value catches up when tracking is off; then the
    // flywheel or the spring may take the wheel on.
    void LetGo() override;
    // The wheel comes to rest on its value's step.
    void Settle();
    // The wheel is disabled: it turns no further, by hand or by itself.
    void Disabled();

    // Pixels of travel towards the maximum for a pointer's travel along the axis in widget pixels.
    std::int64_t TravelOf(QPoint motion);
    // The model's grid: one step per singleStep from the minimum, the last one ending on the maximum.
    void FitRange();
    // Up turns a vertical wheel towards its maximum, right a horizontal one; the ribs roll under the
    // pointer whichever way that is, so an inverted appearance inverts the travel as inverted
    // controls do.
    void FitDirection();
    // A page of QAbstractSlider's in whole steps of the wheel, at least one.
    std::int64_t PageSteps() const;
    // Keys and page steps go on from the other end past an end when the wheel wraps: called when an
    // action has moved the slider's position but not yet its value.
    void WrapAction(int action);
    // Scrolling as QAbstractSlider does it, but going on from the other end past an end.
    bool ScrollWrapping(const QWheelEvent& event);
    // Turns to a step, wrapping, as an action of keys or scrolling does.
    void TurnToStep(std::int64_t step);
    void Touch(QTouchEvent& event);

    // The colours in use: the program's when it set one, else the palette's.
    QColor Background() const;
    QColor BevelTopLeft() const;
    QColor BevelBottomRight() const;
    QColor Notch() const;
    // Composes the face of `size` logical pixels at `ratio` device pixels to a logical one in the
    // bitmap, which takes the face's size.
    void Compose(ClassLib::TBitmap& bitmap, QSize size, double ratio);

    // The box around the face, as a style sheet's margin, border and padding make it; none without one.
    QRect FaceRect() const;
    QRect InsideOf(const QRect& outside) const;
    QMargins BoxMargins() const;
    void PaintBox(QPainter& painter) const;
    // Only a face that fills the widget covers every pixel of it.
    void FitBox();

    QuorThumbWheel& q;

    int borderWidth = 2;
    int notchWidth = 5;
    int notchSpacing = 5;
    std::optional<QColor> background;
    std::optional<QColor> bevelTopLeft;
    std::optional<QColor> bevelBottomRight;
    std::optional<QColor> notch;
    double mass = 0.0;
    bool springsBack = false;
    int restValue = 0;

    ClassLib::TWheelModel model;
    QuorThumbWheelMotion freeMotion{*this};
    bool dragging = false;
    ClassLib::TPointerTravel pointer;
    ClassLib::TFirstFinger finger;

    ClassLib::TWheelFace face;
};
