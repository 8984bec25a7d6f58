// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>

namespace ClassLib {

// The position a key asks the wheel for, 0 to `maximum` not yet enforced; nothing for a key the
// wheel does not take. Up and Right go one position up, Down and Left one down, whatever the
// wheel's orientation; Page Up and Page Down a tenth of the range (at least one); Home and End to
// the ends.
std::optional<int> KeyTarget(std::uint16_t key, int position, int maximum);

// Scrolling by angle, in whole positions: one notch (120) turns the wheel by the desktop's lines per
// notch. Smaller deltas add up exactly, so no part of a notch is ever lost to rounding.
class TScrollSteps {
  public:
    // Adds an angle delta and returns the whole positions completed so far, keeping the remainder.
    int Add(int angle, int linesPerNotch);
    // Whether the remainder points up (positive), down (negative) or nowhere.
    int Pending() const { return (units_ > 0) - (units_ < 0); }
    void Drop() { units_ = 0; }

  private:
    // Angle × lines: one position is 120 of these.
    std::int64_t units_ = 0;
};

}  // namespace ClassLib
