// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <Qt>

#include "platform/glue/MouseTypes.h"

namespace ClassLib {

// The modifier keys and mouse buttons of a Qt input event, as the layer's shift state.
inline TShiftState ShiftStateOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons = Qt::NoButton) {
    std::uint8_t flags = 0;
    if (keys & Qt::ShiftModifier) flags |= ssShift;
    if (keys & Qt::AltModifier) flags |= ssAlt;
    if (keys & Qt::ControlModifier) flags |= ssCtrl;
    if (buttons & Qt::LeftButton) flags |= ssLeft;
    if (buttons & Qt::RightButton) flags |= ssRight;
    if (buttons & Qt::MiddleButton) flags |= ssMiddle;
    return flags;
}

}  // namespace ClassLib
