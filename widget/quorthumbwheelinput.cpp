// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Turning by hand, by finger, by keys and by scrolling. Keys, and scrolling that does not wrap, are
// QAbstractSlider's own, so they behave exactly as a QSlider's do.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "widget/quorthumbwheel_p.h"

void QuorThumbWheelPrivate::Take() {
    freeMotion.Pressed();
    dragging = true;
    q.setSliderDown(true);
}

// A handler of sliderMoved or valueChanged may delete the wheel; then it is not touched again.
void QuorThumbWheelPrivate::MoveBy(std::int64_t pixels) {
    if (dragging) freeMotion.Dragged(pixels);
    model.TurnBy(pixels);
    FollowTravel();
}

void QuorThumbWheelPrivate::FollowTravel() {
    const QPointer<QuorThumbWheel> alive(&q);
    q.setSliderPosition(static_cast<int>(model.ValueOfStep(model.Travel().Step())));
    if (alive) q.update();
}

void QuorThumbWheelPrivate::LetGo() {
    dragging = false;
    const QPointer<QuorThumbWheel> alive(&q);
    q.setSliderDown(false);
    if (alive && !freeMotion.Released()) Settle();
}

// The face comes to rest on the first pixel of the value's step, where the program's own
// setValue would put it.
void QuorThumbWheelPrivate::Settle() {
    model.Settle();
    q.update();
}

// QAbstractSlider has let the slider up already. A disabled widget hears no release, so the drag ends
// here, with no flywheel to take the wheel on.
void QuorThumbWheelPrivate::Disabled() {
    dragging = false;
    finger.Forget();
    freeMotion.Halt();
}

void QuorThumbWheelPrivate::SlideBy(QPoint motion) {
    if (const std::int64_t pixels = TravelOf(motion); pixels != 0) MoveBy(pixels);
}

std::int64_t QuorThumbWheelPrivate::TravelOf(QPoint motion) {
    FitDirection();
    return model.TravelOf(motion.x(), motion.y());
}

void QuorThumbWheel::mousePressEvent(QMouseEvent* event) {
    // As a QSlider, a wheel with one value, or pressed while another button is held, ignores the press.
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton || minimum() == maximum() ||
        d->dragging || d->finger.Touching()) {
        event->ignore();
        return;
    }
    event->accept();
    d->pointer.Start(event->position().toPoint());
    d->Take();
}

void QuorThumbWheel::mouseMoveEvent(QMouseEvent* event) {
    if (!d->dragging || d->finger.Touching()) {
        event->ignore();
        return;
    }
    event->accept();
    d->SlideBy(d->pointer.MotionTo(event->position().toPoint()));
}

void QuorThumbWheel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !d->dragging || d->finger.Touching()) {
        event->ignore();
        return;
    }
    event->accept();
    d->LetGo();
}

bool QuorThumbWheel::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            // A disabled wheel leaves touch to QWidget, which refuses it.
            if (!isEnabled()) break;
            d->Touch(static_cast<QTouchEvent&>(*event));
            return true;
        case QEvent::Polish:
            d->FitBox();
            break;
        default:
            break;
    }
    return QAbstractSlider::event(event);
}

// The first finger turns the wheel as the hand does, when no hand holds it already.
void QuorThumbWheelPrivate::Touch(QTouchEvent& event) {
    finger.Walk(event, *this, &q);
}

void QuorThumbWheelPrivate::WrapAction(int action) {
    if (!model.Travel().Wrapping()) return;
    std::int64_t target = q.value();
    std::int64_t steps = 0;
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            target += q.singleStep();
            steps = 1;
            break;
        case QAbstractSlider::SliderSingleStepSub:
            target -= q.singleStep();
            steps = -1;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            target += q.pageStep();
            steps = PageSteps();
            break;
        case QAbstractSlider::SliderPageStepSub:
            target -= q.pageStep();
            steps = -PageSteps();
            break;
        default:
            return;
    }
    // Inside the range the action is QAbstractSlider's own.
    if (target >= q.minimum() && target <= q.maximum()) return;
    TurnToStep(model.StepOf(q.value()) + steps);
}

void QuorThumbWheelPrivate::TurnToStep(std::int64_t step) {
    q.setSliderPosition(static_cast<int>(model.TurnToStep(step)));
}

void QuorThumbWheel::wheelEvent(QWheelEvent* event) {
    if (!wrapping()) {
        QAbstractSlider::wheelEvent(event);
        return;
    }
    event->setAccepted(d->ScrollWrapping(*event));
}

// A notch is the desktop's lines per scroll in single steps, or a page with Control or Shift held,
// never more than a page at once, as QAbstractSlider counts it; parts of a notch add up until they
// make a whole step.
bool QuorThumbWheelPrivate::ScrollWrapping(const QWheelEvent& event) {
    const bool vertical = event.angleDelta().y() != 0;
    int delta = vertical ? event.angleDelta().y() : -event.angleDelta().x();
    if (event.inverted()) delta = -delta;
    const std::int64_t page = PageSteps();
    std::int64_t steps = 0;
    if (event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        constexpr double kNotch = 120.0;
        steps =
            std::clamp(static_cast<std::int64_t>(delta / kNotch * static_cast<double>(page)), -page, page);
        model.DropScroll();
    } else {
        steps =
            std::clamp<std::int64_t>(model.ScrollSteps(delta, QApplication::wheelScrollLines()), -page, page);
        if (steps == 0) return model.ScrollPending();
    }
    if (q.invertedControls()) steps = -steps;
    const int before = q.value();
    const QPointer<QuorThumbWheel> alive(&q);
    const bool tracking = q.hasTracking();
    TurnToStep(model.StepOf(before) + steps);
    if (!alive) return true;
    if (!tracking) q.triggerAction(QAbstractSlider::SliderMove);
    if (!alive) return true;
    if (q.value() == before) {
        model.DropScroll();
        return false;
    }
    return true;
}
