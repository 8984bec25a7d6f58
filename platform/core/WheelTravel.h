// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "platform/core/Saturating.h"

namespace ClassLib {

// The rule from pixels of travel to whole steps: a wheel of `steps` steps past its first, each
// `pixelsPerStep` pixels long. The last step owns a full step of travel like every other, so the
// offset runs from 0 to (steps + 1) × pixelsPerStep − 1; past either end it is held there, or,
// wrapping, goes on from the other end.
class TWheelTravel {
  public:
    // Keeps the offset, held to the new range or wrapped around it. A pixelsPerStep below 1 counts
    // as 1, and a negative number of steps as 0.
    void SetRange(std::int64_t steps, std::int32_t pixelsPerStep, bool wrapping);
    // Moves the offset by the given pixels, held to the range or wrapped around it.
    void Move(std::int64_t pixels);
    // Puts the offset on the first pixel of the step, held to the range or wrapped around it.
    void SetStep(std::int64_t step);
    // Puts the offset anywhere, held to the range or wrapped around it.
    void SetOffset(std::int64_t offset);
    // Puts the offset exactly where a program asks, past the range too; the next move holds it.
    void Place(std::int64_t offset) { offset_ = offset; }
    // Counts the turns anew from here, as ribs brought to rest on a new grid do.
    void ForgetLaps() { laps_ = 0; }

    std::int64_t Step() const { return offset_ / pixelsPerStep_; }
    std::int64_t Offset() const { return offset_; }
    // The offset counted on across every wrap, forward or back, so that ribs drawn at it keep
    // rolling where the offset starts again from the other end.
    std::int64_t Turned() const { return SaturatingAdd(offset_, SaturatingMultiply(laps_, maxOffset_ + 1)); }
    // The last pixel of travel, (steps + 1) × pixelsPerStep − 1.
    std::int64_t MaxOffset() const { return maxOffset_; }
    std::int64_t Steps() const { return steps_; }
    std::int32_t PixelsPerStep() const { return pixelsPerStep_; }
    bool Wrapping() const { return wrapping_; }

  private:
    std::int64_t steps_ = 0;
    std::int32_t pixelsPerStep_ = 1;
    bool wrapping_ = false;
    std::int64_t maxOffset_ = 0;
    std::int64_t offset_ = 0;
    std::int64_t laps_ = 0;
};

}  // namespace ClassLib
