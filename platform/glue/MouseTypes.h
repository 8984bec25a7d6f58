// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/glue/FlagSet.h"

namespace ClassLib {

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateFlag : std::uint8_t {
    ssShift = 1 << 0,
    ssAlt = 1 << 1,
    ssCtrl = 1 << 2,
    ssLeft = 1 << 3,
    ssRight = 1 << 4,
    ssMiddle = 1 << 5,
};

// The modifier keys and mouse buttons held when an input event happened.
class TShiftState : public TFlagSet<TShiftStateFlag> {
  public:
    using TFlagSet::TFlagSet;

    constexpr bool HoldsMouseButton() const { return (Flags() & (ssLeft | ssRight | ssMiddle)) != 0; }
};

}  // namespace ClassLib
