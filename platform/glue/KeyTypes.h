// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace ClassLib {

/// The keys a control can be handed, by the class library's virtual-key codes. A key the layer does
/// not name here never reaches a control's KeyDown.
enum TVirtualKey : std::uint16_t {
    VK_PRIOR = 0x21,  ///< Page Up.
    VK_NEXT = 0x22,   ///< Page Down.
    VK_END = 0x23,    ///< End.
    VK_HOME = 0x24,   ///< Home.
    VK_LEFT = 0x25,   ///< Left arrow.
    VK_UP = 0x26,     ///< Up arrow.
    VK_RIGHT = 0x27,  ///< Right arrow.
    VK_DOWN = 0x28,   ///< Down arrow.
};

/// One turn of a mouse wheel, or a stretch of touchpad scrolling, over a control. Positive values
/// scroll up or right, whichever way the device reported it.
struct TScrollDelta {
    /// Eighths of a degree: 120 is one notch of an ordinary wheel; finer wheels and touchpads send
    /// parts of it.
    int Angle = 0;
    /// Pixels of scrolling, when the device measures them (touchpads); 0 when it does not.
    int Pixels = 0;
    /// The desktop scrolls the other way ("natural scrolling"): the values are the negation of the
    /// fingers' or wheel's own direction.
    bool Inverted = false;
    /// How many lines the desktop scrolls for one notch.
    int LinesPerNotch = 3;
};

}  // namespace ClassLib
