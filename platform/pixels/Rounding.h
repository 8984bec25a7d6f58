// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cmath>

namespace ClassLib {

// Nearest integer, halves to even. llrintl follows the current rounding mode, which the program
// never changes from the default round-to-nearest-even.
inline long long RoundHalfEven(long double value) {
    return std::llrintl(value);
}

}  // namespace ClassLib
