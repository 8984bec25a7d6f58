// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "platform/core/WheelMotion.h"
#include "platform/input/MotionDriver.h"

class QuorThumbWheelPrivate;

// The wheel turning by itself after the hand lets go: the flywheel's spin or the spring's return,
// shown frame by frame while it moves.
class QuorThumbWheelMotion {
  public:
    explicit QuorThumbWheelMotion(QuorThumbWheelPrivate& wheel);

    // The hand takes the wheel: whatever turns it stops at once.
    void Pressed();
    // The hand has turned the wheel by pixels of travel.
    void Dragged(std::int64_t pixels);
    // The hand lets go; returns whether the spring or the flywheel takes the wheel from here.
    bool Released();
    // The wheel is disabled: whatever turns it stops, and it rests there as at the motion's end.
    void Halt();
    bool Moving() const { return driver.Running(); }

    ClassLib::TMotionDriver driver;

  private:
    void Frame();
    // Turns by the flywheel's pixels as a drag would, save that the hand is off the wheel.
    void Spin(std::int64_t now);
    // Sets the spring's offset and its value as a program would.
    void Return(std::int64_t now);
    // As a released hand leaves the wheel: the value catches up when tracking is off, and the face
    // settles on the value's step.
    void Rest();

    QuorThumbWheelPrivate& d;
    // The slider position the motion last left: any other means a program or a key moved the wheel,
    // which ends the motion.
    int left_ = 0;
};
