// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "controls/WheelKeys.h"

#include "platform/glue/KeyTypes.h"

namespace ClassLib {

// Translates the key without turning the wheel: the model is const here and is consulted for the
// arrows alone, while the paging and end keys map the same way for every model.
std::optional<TWheelKey> WheelKeyOf(std::uint16_t key, const TWheelModel& model) {
    switch (key) {
        case VK_UP:
            return model.StepKeyOf(TArrowKey::Up);
        case VK_DOWN:
            return model.StepKeyOf(TArrowKey::Down);
        case VK_LEFT:
            return model.StepKeyOf(TArrowKey::Left);
        case VK_RIGHT:
            return model.StepKeyOf(TArrowKey::Right);
        // VK_PRIOR and VK_NEXT are the Windows names for Page Up and Page Down.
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
