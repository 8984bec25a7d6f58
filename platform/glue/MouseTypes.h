// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/glue/FlagSet.h"

namespace ClassLib {

/// The mouse button an input event is about.
enum TMouseButton {
    mbLeft,   ///< The primary button, and a finger on a touchscreen.
    mbRight,  ///< The secondary button.
    mbMiddle  ///< The middle button or the pressed wheel.
};

/// A modifier key or mouse button that may be held during an input event.
enum TShiftStateFlag : std::uint8_t {
    ssShift = 1 << 0,   ///< A Shift key.
    ssAlt = 1 << 1,     ///< An Alt key.
    ssCtrl = 1 << 2,    ///< A Control key.
    ssLeft = 1 << 3,    ///< The left mouse button.
    ssRight = 1 << 4,   ///< The right mouse button.
    ssMiddle = 1 << 5,  ///< The middle mouse button.
};

/// The modifier keys and mouse buttons held when an input event happened.
class TShiftState : public TFlagSet<TShiftStateFlag> {
  public:
    using TFlagSet::TFlagSet;

    /// Whether any mouse button is held.
    constexpr bool HoldsMouseButton() const { return (Flags() & (ssLeft | ssRight | ssMiddle)) != 0; }
};

}  // namespace ClassLib
