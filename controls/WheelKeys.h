// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/WheelModel.h"

namespace ClassLib {

// The wheel's key for a virtual key code, nothing for a key the wheel does not take. Up and Right go
// one position up, Down and Left one down, whatever the wheel's orientation; Page Up and Page Down a
// page; Home and End to the ends.
std::optional<TWheelKey> WheelKeyOf(std::uint16_t key, const TWheelModel& model);

}  // namespace ClassLib
