// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace ClassLib {

// Scrolling by angle, in whole steps: one notch (120) turns the wheel by the desktop's lines per
// notch. Smaller deltas add up exactly, so no part of a notch is ever lost to rounding.
class TScrollSteps {
  public:
    // Adds an angle delta and returns the whole steps completed so far, keeping the remainder.
    int Add(int angle, int linesPerNotch);
    // Whether the remainder points up (positive), down (negative) or nowhere.
    int Pending() const { return (units_ > 0) - (units_ < 0); }
    void Drop() { units_ = 0; }

  private:
    // Angle × lines: one step is 120 of these.
    std::int64_t units_ = 0;
};

}  // namespace ClassLib
