// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "platform/core/Flywheel.h"
#include "platform/core/Spring.h"

namespace ClassLib {

// The wheel turning by itself once the hand lets go, whatever front end shows it: with a spring it
// returns to its rest offset, else a fast enough drag leaves it spinning on its flywheel. The front
// end reports the drag and the release, then asks at each frame what the wheel does; times are its
// clock in nanoseconds, travel is pixels along the axis.
class TWheelMotion {
  public:
    enum class Kind { None, Flywheel, Spring };

    // The hand takes the wheel: whatever turns it stops at once.
    void Press(std::int64_t now);
    // The hand has turned the wheel by these pixels.
    void Drag(std::int64_t now, std::int64_t pixels);
    // The hand lets go with the wheel at `offset`. With `springsBack` the wheel returns to
    // `restOffset` (unless it is there, and `atRest` says its value is too); otherwise it spins on
    // a flywheel of `mass` nanoseconds if the drag was fast. Answers what takes the wheel on.
    Kind Release(std::int64_t now, std::int64_t mass, bool springsBack, std::int64_t offset,
                 std::int64_t restOffset, bool atRest);
    // Something else moved the wheel, or it reached its rest: the motion ends.
    void Stop() { kind_ = Kind::None; }

    // The flywheel's pixels to turn by at this frame, counted since the frame before.
    std::int64_t Spin(std::int64_t now);
    // An end held the wheel: the flywheel stops where it is.
    void Blocked(std::int64_t now) { flywheel_.Stop(now); }
    // The spring's offset to show at this frame.
    std::int64_t Return(std::int64_t now) const { return spring_.OffsetAt(now); }

    Kind Moving() const { return kind_; }
    // Whole milliseconds between frames at a display's refresh rate in hertz; a rate not known
    // (0 or less) counts as a common display's 60.
    static int FrameInterval(double refreshRate);
    // Whether the motion has no more to show after `now`.
    bool AtRest(std::int64_t now) const;

  private:
    TFlywheel flywheel_;
    TSpring spring_;
    Kind kind_ = Kind::None;
    // The drag's pixels since the press, and the flywheel's travel shown so far.
    std::int64_t dragged_ = 0;
    std::int64_t spun_ = 0;
};

}  // namespace ClassLib
