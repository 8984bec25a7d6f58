// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/Flywheel.h"
#include "platform/core/Spring.h"

class QuorThumbWheelPrivate;

// The wheel turning by itself after the hand lets go: the flywheel's spin or the spring's return,
// shown frame by frame from a timer at the screen's refresh rate that runs only while it moves.
class QuorThumbWheelMotion {
  public:
    explicit QuorThumbWheelMotion(QuorThumbWheelPrivate& wheel);

    // The hand takes the wheel: whatever turns it stops at once.
    void Pressed();
    // The hand has turned the wheel by pixels of travel.
    void Dragged(std::int64_t pixels);
    // The hand lets go; returns whether the spring or the flywheel takes the wheel from here.
    bool Released();
    bool Moving() const { return timer.isActive(); }

    // A steady clock in nanoseconds; tests put their own in its place.
    std::function<std::int64_t()> clock;
    // Milliseconds between frames; unset, the screen's refresh interval.
    std::optional<int> frameInterval;
    QTimer timer;

  private:
    enum class Kind { None, Flywheel, Spring };
    void Start(Kind kind);
    void Stop();
    void Frame();
    // Turns by the flywheel's pixels as a drag would, save that the hand is off the wheel.
    void Spin(std::int64_t now);
    // Sets the spring's offset and its value as a program would.
    void Return(std::int64_t now);

    QuorThumbWheelPrivate& d;
    ClassLib::TFlywheel flywheel_;
    ClassLib::TSpring spring_;
    Kind kind_ = Kind::None;
    // The drag's pixels since the press, and the flywheel's travel shown so far.
    std::int64_t dragged_ = 0;
    std::int64_t spun_ = 0;
    // The slider position the motion last left: any other means a program or a key moved the wheel,
    // which ends the motion.
    int left_ = 0;
};
