// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "controls/WheelKeys.h"

#include <algorithm>

#include "platform/glue/KeyTypes.h"

namespace ClassLib {

// Maps a key to a target that may leave the range, such as -1 for Down at 0, which TurnToPosition
// then clamps.
std::optional<int> KeyTarget(std::uint16_t key, int position, int maximum) {
    // A maximum of 25 pages by 2; below 10 the division gives 0, which would leave the page keys
    // dead.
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
            // KeyDown then returns without zeroing Key.
            return std::nullopt;
    }
}

}  // namespace ClassLib
