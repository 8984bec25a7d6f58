// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Turning by hand, by finger, by keys and by scrolling.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>

#include "quick/quorthumbwheelitem.h"

void QuorThumbWheelItem::Press() {
    StopMotion();
    motion_.Press(clock_());
    pressed_ = true;
    emit pressedChanged();
}

// Each pixelsPerStep of travel is one step; the ribs follow every pixel. Without `live` the value
// waits for the release.
void QuorThumbWheelItem::MoveBy(std::int64_t pixels) {
    if (pressed_) motion_.Drag(clock_(), pixels);
    travel_.Move(pixels);
    update();
    if (live_ || !pressed_) Apply(ValueOfStep(travel_.Step()), true);
}

// A handler of pressedChanged or moved may destroy the item; then it is not touched again.
void QuorThumbWheelItem::Release() {
    if (!pressed_) return;
    const QPointer<QuorThumbWheelItem> alive(this);
    pressed_ = false;
    emit pressedChanged();
    if (!alive) return;
    Apply(ValueOfStep(travel_.Step()), true);
    if (!alive) return;
    ClassLib::TWheelTravel rest = travel_;
    rest.SetStep(StepOf(restValue_));
    constexpr double kNanoseconds = 1e9;
    if (motion_.Release(clock_(), static_cast<std::int64_t>(mass_ * kNanoseconds), springsBack_,
                        travel_.Offset(), rest.Offset(),
                        value_ == Held(restValue_)) == ClassLib::TWheelMotion::Kind::None)
        Settle();
    else
        StartMotion();
}

// The face comes to rest on the first pixel of the value's step, where a program's value puts it.
void QuorThumbWheelItem::Settle() {
    travel_.SetStep(StepOf(value_));
    update();
}

// Up turns a vertical wheel towards `to`, right a horizontal one.
std::int64_t QuorThumbWheelItem::TravelOf(QPointF motion) const {
    return orientation_ == Qt::Vertical ? -static_cast<std::int64_t>(motion.y())
                                        : static_cast<std::int64_t>(motion.x());
}

void QuorThumbWheelItem::TurnBySteps(std::int64_t steps) {
    StopMotion();
    travel_.SetStep(StepOf(value_) + steps);
    update();
    Apply(ValueOfStep(travel_.Step()), false);
}

void QuorThumbWheelItem::mousePressEvent(QMouseEvent* event) {
    if (pressed_) return;
    forceActiveFocus(Qt::MouseFocusReason);
    lastPoint_ = event->position().toPoint();
    Press();
}

void QuorThumbWheelItem::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || touchPoint_) return;
    const QPointF at = event->position().toPoint();
    const std::int64_t pixels = TravelOf(at - lastPoint_);
    lastPoint_ = at;
    if (pixels != 0) MoveBy(pixels);
}

void QuorThumbWheelItem::mouseReleaseEvent(QMouseEvent*) {
    if (!touchPoint_) Release();
}

void QuorThumbWheelItem::mouseUngrabEvent() {
    if (!touchPoint_) Release();
}

// The first finger turns the wheel; others are ignored while it touches.
void QuorThumbWheelItem::touchEvent(QTouchEvent* event) {
    const QPointer<QuorThumbWheelItem> alive(this);
    for (const QEventPoint& point : event->points()) {
        const QPointF at = point.position().toPoint();
        if (!touchPoint_) {
            if (point.state() != QEventPoint::Pressed || pressed_) continue;
            touchPoint_ = point.id();
            lastPoint_ = at;
            forceActiveFocus(Qt::MouseFocusReason);
            Press();
        } else if (point.id() != *touchPoint_) {
            continue;
        } else if (point.state() == QEventPoint::Released) {
            touchPoint_.reset();
            Release();
        } else if (const std::int64_t pixels = TravelOf(at - lastPoint_); pixels != 0) {
            lastPoint_ = at;
            MoveBy(pixels);
        }
        if (!alive) return;
    }
    event->accept();
}

void QuorThumbWheelItem::touchUngrabEvent() {
    if (!touchPoint_) return;
    touchPoint_.reset();
    Release();
}

// Up and Right turn towards `to`, Down and Left towards `from`; Page Up and Page Down by a tenth of
// the range; Home and End go to the ends.
void QuorThumbWheelItem::keyPressEvent(QKeyEvent* event) {
    const std::int64_t page = std::max<std::int64_t>(1, (travel_.Steps() + 9) / 10);
    const double before = value_;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
            TurnBySteps(1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Left:
            TurnBySteps(-1);
            break;
        case Qt::Key_PageUp:
            TurnBySteps(page);
            break;
        case Qt::Key_PageDown:
            TurnBySteps(-page);
            break;
        case Qt::Key_Home:
            setValue(from_);
            break;
        case Qt::Key_End:
            setValue(to_);
            break;
        default:
            event->ignore();
            return;
    }
    event->accept();
    if (value_ != before) emit moved();
}

// A notch turns the wheel by the desktop's lines per scroll in steps; a touchpad's pixels turn it
// as a drag would.
void QuorThumbWheelItem::wheelEvent(QWheelEvent* event) {
    const double before = value_;
    const bool inverted = event->inverted();
    if (const QPoint pixels = event->pixelDelta(); !pixels.isNull()) {
        const std::int64_t along = pixels.y() != 0 ? pixels.y() : -pixels.x();
        StopMotion();
        MoveBy(inverted ? -along : along);
        scroll_.Drop();
    } else {
        const QPoint angle = event->angleDelta();
        const int along = angle.y() != 0 ? angle.y() : -angle.x();
        const int steps =
            scroll_.Add(inverted ? -along : along, QGuiApplication::styleHints()->wheelScrollLines());
        if (steps != 0) TurnBySteps(steps);
        if (value_ != before) emit moved();
    }
    event->accept();
}
