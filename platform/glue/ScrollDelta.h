// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

namespace ClassLib {

/**
 * One turn of a mouse wheel, or a stretch of touchpad scrolling, over a control. Positive values
 * scroll up or right, whichever way the device reported it.
 */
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
