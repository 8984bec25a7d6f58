// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/core/ScrollSteps.h"

#include <algorithm>

namespace ClassLib {

int TScrollSteps::Add(int angle, int linesPerNotch) {
    constexpr std::int64_t kNotch = 120;
    units_ += static_cast<std::int64_t>(angle) * linesPerNotch;
    const std::int64_t whole = units_ / kNotch;
    units_ -= whole * kNotch;
    // Far more than any wheel's range, so a step cut to it turns the wheel just as far.
    constexpr std::int64_t kLongest = 1 << 16;
    return static_cast<int>(std::clamp(whole, -kLongest, kLongest));
}

}  // namespace ClassLib
