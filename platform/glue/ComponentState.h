// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/glue/FlagSet.h"

namespace ClassLib {

/// What a host can say about a component.
enum TComponentStateFlag : std::uint8_t {
    csDesigning = 1 << 0,  ///< The component is part of a form being designed.
};

/// What a host has said about a component; a designer sets csDesigning so controls stay passive.
using TComponentState = TFlagSet<TComponentStateFlag>;

}  // namespace ClassLib
