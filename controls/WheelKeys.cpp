// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "controls/WheelKeys.h"

#include "platform/glue/KeyTypes.h"

namespace ClassLib {

std::optional<TWheelKey> WheelKeyOf(std::uint16_t key) {
    switch (key) {
        case VK_UP:
        case VK_RIGHT:
            return TWheelKey::StepUp;
        case VK_DOWN:
        case VK_LEFT:
            return TWheelKey::StepDown;
        case VK_PRIOR:
            return TWheelKey::PageUp;
        case VK_NEXT:
            return TWheelKey::PageDown;
        case VK_HOME:
            return TWheelKey::Home;
        case VK_END:
            return TWheelKey::End;
        default:
            return std::nullopt;
    }
}

}  // namespace ClassLib
