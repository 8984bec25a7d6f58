// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>

namespace ClassLib {

// The position a key asks the wheel for, 0 to `maximum` not yet enforced; nothing for a key the
// wheel does not take. Up and Right go one position up, Down and Left one down, whatever the
// wheel's orientation; Page Up and Page Down a tenth of the range (at least one); Home and End to
// the ends.
std::optional<int> KeyTarget(std::uint16_t key, int position, int maximum);

}  // namespace ClassLib
