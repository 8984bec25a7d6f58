// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Turning by hand, by finger, by keys and by scrolling.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>

#include "quick/quorthumbwheelitem.h"

void QuorThumbWheelItem::Take() {
    forceActiveFocus(Qt::MouseFocusReason);
    motion_.Press();
    pressed_ = true;
    emit pressedChanged();
}

// Each pixelsPerStep of travel is one step; the ribs follow every pixel. Without `live` the value
// waits for the release.
void QuorThumbWheelItem::MoveBy(std::int64_t pixels) {
    if (pressed_) motion_.Drag(pixels);
    const double reached = model_.TurnBy(pixels);
    update();
    if (live_ || !pressed_) ChangeValue(reached, true);
}

// A handler of pressedChanged or moved may destroy the item; then it is not touched again.
void QuorThumbWheelItem::LetGo() {
    if (!pressed_) return;
    const QPointer<QuorThumbWheelItem> alive(this);
    pressed_ = false;
    emit pressedChanged();
    if (!alive) return;
    ChangeValue(model_.ValueOfStep(model_.Travel().Step()), true);
    if (!alive) return;
    if (!motion_.Release(window() ? window()->screen() : nullptr, mass_, springsBack_, restValue_, value()))
        Settle();
}

// The face comes to rest on the first pixel of the value's step, where a program's value puts it.
void QuorThumbWheelItem::Settle() {
    model_.Settle();
    update();
}

void QuorThumbWheelItem::SlideBy(QPoint motion) {
    if (const std::int64_t pixels = TravelOf(motion); pixels != 0) MoveBy(pixels);
}

std::int64_t QuorThumbWheelItem::TravelOf(QPoint motion) const {
    return model_.TravelOf(motion.x(), motion.y());
}

void QuorThumbWheelItem::TurnBySteps(std::int64_t steps) {
    TurnToStep(model_.StepOf(value()) + steps);
}

void QuorThumbWheelItem::TurnToStep(std::int64_t step) {
    motion_.Stop();
    const double reached = model_.TurnToStep(step);
    update();
    ChangeValue(reached, false);
}

void QuorThumbWheelItem::mousePressEvent(QMouseEvent* event) {
    if (!MayTake()) return;
    pointer_.Start(event->position().toPoint());
    Take();
}

void QuorThumbWheelItem::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || finger_.Touching()) return;
    SlideBy(pointer_.MotionTo(event->position().toPoint()));
}

void QuorThumbWheelItem::mouseReleaseEvent(QMouseEvent*) {
    if (!finger_.Touching()) LetGo();
}

void QuorThumbWheelItem::mouseUngrabEvent() {
    if (!finger_.Touching()) LetGo();
}

// The first finger turns the wheel as the hand does, when no hand holds it already.
void QuorThumbWheelItem::touchEvent(QTouchEvent* event) {
    finger_.Walk(*event, *this, this);
}

void QuorThumbWheelItem::touchUngrabEvent() {
    if (!finger_.Touching()) return;
    finger_.Forget();
    LetGo();
}

namespace {

std::optional<ClassLib::TWheelKey> WheelKeyOf(int key, const ClassLib::TWheelModel& model) {
    using ClassLib::TArrowKey;
    using ClassLib::TWheelKey;
    switch (key) {
        case Qt::Key_Up:
            return model.StepKeyOf(TArrowKey::Up);
        case Qt::Key_Down:
            return model.StepKeyOf(TArrowKey::Down);
        case Qt::Key_Left:
            return model.StepKeyOf(TArrowKey::Left);
        case Qt::Key_Right:
            return model.StepKeyOf(TArrowKey::Right);
        case Qt::Key_PageUp:
            return TWheelKey::PageUp;
        case Qt::Key_PageDown:
            return TWheelKey::PageDown;
        case Qt::Key_Home:
            return TWheelKey::Home;
        case Qt::Key_End:
            return TWheelKey::End;
        default:
            return std::nullopt;
    }
}

}  // namespace

void QuorThumbWheelItem::keyPressEvent(QKeyEvent* event) {
    const std::optional<ClassLib::TWheelKey> key = WheelKeyOf(event->key(), model_);
    if (!key) {
        event->ignore();
        return;
    }
    event->accept();
    const double before = value();
    const std::int64_t steps = model_.Steps();
    TurnToStep(ClassLib::TWheelModel::KeyTarget(*key, model_.StepOf(before), steps,
                                                ClassLib::TWheelModel::TenthOf(steps)));
    if (value() != before) emit moved();
}

// A notch turns the wheel by the desktop's lines per scroll in steps; a touchpad's pixels turn it
// as a drag would.
void QuorThumbWheelItem::wheelEvent(QWheelEvent* event) {
    const double before = value();
    const bool inverted = event->inverted();
    if (const QPoint pixels = event->pixelDelta(); !pixels.isNull()) {
        const std::int64_t along = pixels.y() != 0 ? pixels.y() : -pixels.x();
        motion_.Stop();
        MoveBy(inverted ? -along : along);
        model_.DropScroll();
    } else {
        const QPoint angle = event->angleDelta();
        const int along = angle.y() != 0 ? angle.y() : -angle.x();
        const int steps =
            model_.ScrollSteps(inverted ? -along : along, QGuiApplication::styleHints()->wheelScrollLines());
        if (steps != 0) TurnBySteps(steps);
        model_.DropScrollAtEnd();
        if (value() != before) emit moved();
    }
    event->accept();
}
