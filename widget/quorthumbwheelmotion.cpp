// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "widget/quorthumbwheelmotion.h"

#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "widget/quorthumbwheel_p.h"

QuorThumbWheelMotion::QuorThumbWheelMotion(QuorThumbWheelPrivate& wheel)
    : clock([] {
          return std::chrono::duration_cast<std::chrono::nanoseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      }),
      d(wheel) {
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { Frame(); });
}

void QuorThumbWheelMotion::Pressed() {
    Stop();
    motion_.Press(clock());
}

void QuorThumbWheelMotion::Dragged(std::int64_t pixels) {
    motion_.Drag(clock(), pixels);
}

bool QuorThumbWheelMotion::Released() {
    constexpr double kNanoseconds = 1e9;
    const double mass = std::min(d.mass, static_cast<double>(ClassLib::TFlywheel::kMaxMass) / kNanoseconds);
    const int value = std::clamp(d.restValue, d.q.minimum(), d.q.maximum());
    ClassLib::TWheelTravel rest = d.travel;
    rest.SetStep(d.StepOf(value));
    if (motion_.Release(clock(), std::llround(mass * kNanoseconds), d.springsBack, d.travel.Offset(),
                        rest.Offset(), d.q.value() == value) == ClassLib::TWheelMotion::Kind::None)
        return false;
    Start();
    return true;
}

void QuorThumbWheelMotion::Start() {
    left_ = d.q.sliderPosition();
    const QScreen* screen = d.q.screen();
    timer.start(
        frameInterval.value_or(ClassLib::TWheelMotion::FrameInterval(screen ? screen->refreshRate() : 0.0)));
}

void QuorThumbWheelMotion::Halt() {
    Stop();
    Rest();
}

void QuorThumbWheelMotion::Stop() {
    timer.stop();
    motion_.Stop();
}

void QuorThumbWheelMotion::Frame() {
    if (d.q.sliderPosition() != left_) {
        Stop();
        return;
    }
    // Either may end with the wheel deleted, and this with it.
    if (motion_.Moving() == ClassLib::TWheelMotion::Kind::Flywheel)
        Spin(clock());
    else if (motion_.Moving() == ClassLib::TWheelMotion::Kind::Spring)
        Return(clock());
}

// The value moves as under a dragging hand, sliderMoved first, save that no hand holds the wheel.
// A handler may delete the wheel, and this with it; then nothing here is touched again.
void QuorThumbWheelMotion::Spin(std::int64_t now) {
    QuorThumbWheel& q = d.q;
    const QPointer<QuorThumbWheel> alive(&q);
    const std::int64_t pixels = motion_.Spin(now);
    if (pixels != 0) {
        const std::int64_t before = d.travel.Offset();
        const bool tracking = q.hasTracking();
        q.setTracking(false);
        d.MoveBy(pixels);
        q.setTracking(tracking);
        // Held at an end the wheel stops; wrapping, it goes on from the other end.
        if (!d.wrapping && d.travel.Offset() - before != pixels) motion_.Blocked(now);
        const int position = q.sliderPosition();
        if (position != left_) {
            left_ = position;
            emit q.sliderMoved(position);
            if (!alive) return;
            if (tracking) q.triggerAction(QAbstractSlider::SliderMove);
            if (!alive) return;
        }
    }
    if (!motion_.AtRest(now)) return;
    Stop();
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
    d.travel.SetOffset(motion_.Return(now));
    if (motion_.AtRest(now)) Stop();
    // The rest value may lie inside a step: on that step the wheel shows it, so no value on the way
    // lies beyond it.
    const int rest = std::clamp(d.restValue, q.minimum(), q.maximum());
    left_ = d.travel.Step() == d.StepOf(rest) ? rest : d.ValueOfStep(d.travel.Step());
    q.setValue(left_);
    if (alive) q.update();
}
