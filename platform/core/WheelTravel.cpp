// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/core/WheelTravel.h"

#include <algorithm>

namespace ClassLib {

void TWheelTravel::SetRange(std::int64_t steps, std::int32_t pixelsPerStep, bool wrapping) {
    // Any range of 32-bit ends and steps of up to 2³¹ pixels stay far inside 64 bits.
    steps_ = std::clamp<std::int64_t>(steps, 0, std::int64_t{1} << 32);
    pixelsPerStep_ = std::max<std::int32_t>(pixelsPerStep, 1);
    wrapping_ = wrapping;
    maxOffset_ = (steps_ + 1) * pixelsPerStep_ - 1;
    SetOffset(offset_);
}

void TWheelTravel::Move(std::int64_t pixels) {
    SetOffset(SaturatingAdd(offset_, pixels));
}

void TWheelTravel::SetStep(std::int64_t step) {
    if (wrapping_) {
        const std::int64_t count = steps_ + 1;
        const std::int64_t rest = step % count;
        // The laps as a quotient rounded down, not the difference over the count: a step near -2⁶³
        // less its remainder is past 64 bits.
        laps_ = SaturatingAdd(laps_, step / count - (rest < 0 ? 1 : 0));
        step = rest < 0 ? rest + count : rest;
    }
    SetOffset(std::clamp<std::int64_t>(step, 0, steps_) * pixelsPerStep_);
}

void TWheelTravel::SetOffset(std::int64_t offset) {
    const std::int64_t length = maxOffset_ + 1;
    if (wrapping_) {
        // Added only to a remainder below zero: a travel near 2⁶³ long has no room for more.
        const std::int64_t rest = offset % length;
        laps_ = SaturatingAdd(laps_, offset / length - (rest < 0 ? 1 : 0));
        offset = rest < 0 ? rest + length : rest;
    }
    offset_ = std::clamp<std::int64_t>(offset, 0, maxOffset_);
}

}  // namespace ClassLib
