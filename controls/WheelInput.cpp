// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "controls/WheelInput.h"

#include <algorithm>

#include "platform/glue/KeyTypes.h"

namespace ClassLib {

std::optional<int> KeyTarget(std::uint16_t key, int position, int maximum) {
    const int page = std::max(1, maximum / 10);
    switch (key) {
        case VK_UP:
        case VK_RIGHT:
            return position + 1;
        case VK_DOWN:
        case VK_LEFT:
            return position - 1;
        case VK_PRIOR:
            return position + page;
        case VK_NEXT:
            return position - page;
        case VK_HOME:
            return 0;
        case VK_END:
            return maximum;
        default:
            return std::nullopt;
    }
}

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
