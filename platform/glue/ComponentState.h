// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/glue/FlagSet.h"

namespace ClassLib {

/// What a host can say about a component.
enum TComponentStateFlag : std::uint8_t {
    /// The component is placed in a form being designed: it stays passive and raises no events for
    /// the pointer.
    csDesigning = 1 << 0,
};

/// What a host has said about a component; a designer sets csDesigning so controls stay passive.
using TComponentState = TFlagSet<TComponentStateFlag>;

}  // namespace ClassLib
