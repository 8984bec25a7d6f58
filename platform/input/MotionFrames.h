// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

class QScreen;

namespace ClassLib {

// The frames of a wheel turning by itself: a timer at the screen's refresh rate that runs only while
// the wheel moves, and the clock the motion is timed by.
class TMotionFrames {
  public:
    explicit TMotionFrames(std::function<void()> frame);

    // Frames at the screen's refresh interval, or at frameInterval when that is set.
    void Start(const QScreen* screen);
    void Stop() { timer.stop(); }
    bool Running() const { return timer.isActive(); }
    std::int64_t Now() const { return clock(); }

    // A steady clock in nanoseconds; tests put their own in its place.
    std::function<std::int64_t()> clock;
    // Milliseconds between frames; unset, the screen's refresh interval.
    std::optional<int> frameInterval;
    QTimer timer;
};

}  // namespace ClassLib
