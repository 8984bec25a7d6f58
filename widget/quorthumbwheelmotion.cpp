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
    dragged_ = 0;
    flywheel_.Press(clock(), dragged_);
}

void QuorThumbWheelMotion::Dragged(std::int64_t pixels) {
    dragged_ += pixels;
    flywheel_.Track(clock(), dragged_);
}

bool QuorThumbWheelMotion::Released() {
    const std::int64_t now = clock();
    constexpr double kNanoseconds = 1e9;
    const double mass = std::min(d.mass, static_cast<double>(ClassLib::TFlywheel::kMaxMass) / kNanoseconds);
    flywheel_.SetMass(std::llround(mass * kNanoseconds));
    const bool spins = flywheel_.Release(now, dragged_);
    if (d.springsBack) {
        const int value = std::clamp(d.restValue, d.q.minimum(), d.q.maximum());
        ClassLib::TWheelTravel rest = d.travel;
        rest.SetStep(d.StepOf(value));
        if (rest.Offset() == d.travel.Offset() && d.q.value() == value) return false;
        spring_.Release(now, d.travel.Offset(), rest.Offset());
        Start(Kind::Spring);
        return true;
    }
    if (!spins) return false;
    spun_ = 0;
    Start(Kind::Flywheel);
    return true;
}

void QuorThumbWheelMotion::Start(Kind kind) {
    kind_ = kind;
    left_ = d.q.sliderPosition();
    constexpr double kCommonRate = 60.0;
    const QScreen* screen = d.q.screen();
    const double rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : kCommonRate;
    timer.start(frameInterval.value_or(std::max(1, static_cast<int>(std::lround(1000.0 / rate)))));
}

void QuorThumbWheelMotion::Stop() {
    timer.stop();
    kind_ = Kind::None;
}

void QuorThumbWheelMotion::Frame() {
    if (d.q.sliderPosition() != left_) {
        Stop();
        return;
    }
    // Either may end with the wheel deleted, and this with it.
    if (kind_ == Kind::Flywheel)
        Spin(clock());
    else if (kind_ == Kind::Spring)
        Return(clock());
}

// The value moves as under a dragging hand, sliderMoved first, save that no hand holds the wheel.
// A handler may delete the wheel, and this with it; then nothing here is touched again.
void QuorThumbWheelMotion::Spin(std::int64_t now) {
    QuorThumbWheel& q = d.q;
    const QPointer<QuorThumbWheel> alive(&q);
    const std::int64_t pixels = flywheel_.TravelAt(now) - spun_;
    spun_ += pixels;
    if (pixels != 0) {
        const std::int64_t before = d.travel.Offset();
        const bool tracking = q.hasTracking();
        q.setTracking(false);
        d.MoveBy(pixels);
        q.setTracking(tracking);
        // Held at an end the wheel stops; wrapping, it goes on from the other end.
        if (!d.wrapping && d.travel.Offset() - before != pixels) flywheel_.Stop(now);
        const int position = q.sliderPosition();
        if (position != left_) {
            left_ = position;
            emit q.sliderMoved(position);
            if (!alive) return;
            if (tracking) q.triggerAction(QAbstractSlider::SliderMove);
            if (!alive) return;
        }
    }
    if (!flywheel_.AtRest(now)) return;
    Stop();
    // As a released hand leaves it: the value catches up when tracking is off.
    if (q.value() != q.sliderPosition()) q.triggerAction(QAbstractSlider::SliderMove);
    if (alive) d.Settle();
}

void QuorThumbWheelMotion::Return(std::int64_t now) {
    QuorThumbWheel& q = d.q;
    const QPointer<QuorThumbWheel> alive(&q);
    d.travel.SetOffset(spring_.OffsetAt(now));
    if (spring_.AtRest(now)) Stop();
    // The rest value may lie inside a step: on that step the wheel shows it, so no value on the way
    // lies beyond it.
    const int rest = std::clamp(d.restValue, q.minimum(), q.maximum());
    left_ = d.travel.Step() == d.StepOf(rest) ? rest : d.ValueOfStep(d.travel.Step());
    q.setValue(left_);
    if (alive) q.update();
}
