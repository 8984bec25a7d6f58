// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "widget/quorthumbwheelmotion.h"

#include <QPointer>

#include "widget/quorthumbwheel_p.h"

QuorThumbWheelMotion::QuorThumbWheelMotion(QuorThumbWheelPrivate& wheel)
    : driver(wheel.model, [this] { Frame(); }), d(wheel) {}

void QuorThumbWheelMotion::Pressed() {
    driver.Press();
}

void QuorThumbWheelMotion::Dragged(std::int64_t pixels) {
    driver.Drag(pixels);
}

bool QuorThumbWheelMotion::Released() {
    if (!driver.Release(d.q.screen(), d.mass, d.springsBack, d.restValue, d.q.value())) return false;
    left_ = d.q.sliderPosition();
    return true;
}

void QuorThumbWheelMotion::Halt() {
    driver.Stop();
    Rest();
}

void QuorThumbWheelMotion::Frame() {
    if (d.q.sliderPosition() != left_) {
        driver.Stop();
        return;
    }
    // Either may end with the wheel deleted, and this with it.
    if (d.model.Moving() == ClassLib::TWheelMotion::Kind::Flywheel)
        Spin(driver.Now());
    else if (d.model.Moving() == ClassLib::TWheelMotion::Kind::Spring)
        Return(driver.Now());
}

// The value moves as under a dragging hand, sliderMoved first, save that no hand holds the wheel.
// A handler may delete the wheel, and this with it; then nothing here is touched again.
void QuorThumbWheelMotion::Spin(std::int64_t now) {
    QuorThumbWheel& q = d.q;
    const QPointer<QuorThumbWheel> alive(&q);
    if (d.model.Spin(now)) {
        const bool tracking = q.hasTracking();
        q.setTracking(false);
        d.FollowTravel();
        if (!alive) return;
        q.setTracking(tracking);
        const int position = q.sliderPosition();
        if (position != left_) {
            left_ = position;
            emit q.sliderMoved(position);
            if (!alive) return;
            if (tracking) q.triggerAction(QAbstractSlider::SliderMove);
            if (!alive) return;
        }
    }
    if (!d.model.AtRest(now)) return;
    driver.Stop();
    Rest();
}

void QuorThumbWheelMotion::Rest() {
    QuorThumbWheel& q = d.q;
    const QPointer<QuorThumbWheel> alive(&q);
    if (q.value() != q.sliderPosition()) q.triggerAction(QAbstractSlider::SliderMove);
    if (alive) d.Settle();
}

void QuorThumbWheelMotion::Return(std::int64_t now) {
    QuorThumbWheel& q = d.q;
    const QPointer<QuorThumbWheel> alive(&q);
    left_ = static_cast<int>(d.model.Return(now));
    if (d.model.AtRest(now)) driver.Stop();
    q.setValue(left_);
    if (alive) q.update();
}
