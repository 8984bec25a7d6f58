// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

class QScreen;

namespace ClassLib {

class TWheelModel;

// Drives the wheel model's motion: the hand on the wheel, and the wheel turning by itself after it
// lets go, timed by one clock and shown in frames from a timer at the screen's refresh rate that
// runs only while the flywheel or the spring moves the wheel.
class TMotionDriver {
  public:
    TMotionDriver(TWheelModel& model, std::function<void()> frame);

    // The hand takes the wheel: whatever turns it stops at once.
    void Press();
    // The hand has turned the wheel by pixels of travel.
    void Drag(std::int64_t pixels);
    // The hand lets go; returns whether the flywheel or the spring takes the wheel on from here, in
    // frames at the screen's refresh interval, or at frameInterval when that is set.
    bool Release(const QScreen* screen, double mass, bool springsBack, double restValue, double value);
    // Whatever turns the wheel by itself stops.
    void Stop();
    bool Running() const { return timer.isActive(); }
    std::int64_t Now() const { return clock(); }

    // A steady clock in nanoseconds; tests put their own in its place.
    std::function<std::int64_t()> clock;
    // Milliseconds between frames; unset, the screen's refresh interval.
    std::optional<int> frameInterval;
    QTimer timer;

  private:
    TWheelModel& model_;
};

}  // namespace ClassLib
