// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The flywheel's spin and the spring's return, shown from a timer at the screen's refresh rate that
// runs only while the wheel turns by itself.
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>

#include "quick/quorthumbwheelitem.h"

using Kind = ClassLib::TWheelMotion::Kind;
using Motion = ClassLib::TWheelMotion;

void QuorThumbWheelItem::StartMotion() {
    const QScreen* screen = window() ? window()->screen() : nullptr;
    frames_.start(frameInterval_.value_or(Motion::FrameInterval(screen ? screen->refreshRate() : 0.0)));
}

void QuorThumbWheelItem::StopMotion() {
    frames_.stop();
    motion_.Stop();
}

// Qt has taken the hand off the wheel already, which may have let the flywheel take it on.
void QuorThumbWheelItem::HaltMotion() {
    StopMotion();
    Settle();
}

// The spin turns the wheel as a hand would, emitting moved(); the return sets the value as a
// program would. A handler may destroy the item; then nothing here is touched again.
void QuorThumbWheelItem::Frame() {
    const QPointer<QuorThumbWheelItem> alive(this);
    const std::int64_t now = clock_();
    const bool atRest = motion_.AtRest(now);
    if (motion_.Moving() == Kind::Flywheel) {
        const std::int64_t pixels = motion_.Spin(now);
        const std::int64_t before = travel_.Offset();
        MoveBy(pixels);
        if (!alive) return;
        // Held at an end the wheel stops; wrapping, it goes on from the other end.
        if (!wrap() && travel_.Offset() - before != pixels) motion_.Blocked(now);
        if (!motion_.AtRest(now)) return;
    } else if (motion_.Moving() == Kind::Spring) {
        travel_.SetOffset(motion_.Return(now));
        update();
        // The rest value may lie inside a step: on that step the wheel shows it.
        const std::int64_t step = travel_.Step();
        Apply(step == StepOf(restValue_) ? Held(restValue_) : ValueOfStep(step), false);
        if (!alive || !atRest) return;
    }
    StopMotion();
    Settle();
}
