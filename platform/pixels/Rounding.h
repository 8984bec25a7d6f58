// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cmath>
#include <limits>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace ClassLib {

// The drawing arithmetic forms its intermediate values at extended precision and rounds to whole
// pixels only at the end, so it needs a long double with at least the x87 type's 64 significand
// bits. A wider one (113 bits on arm64 Linux) only comes nearer the exact values; the tests compare
// the pictures it draws with the x87 ones.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "the drawing arithmetic needs a long double with at least 64 significand bits");

// Nearest integer, halves to even. llrintl follows the current rounding mode, which the program
// never changes from the default round-to-nearest-even.
inline long long RoundHalfEven(long double value) {
    return std::llrintl(value);
}

// round(whole × factor), halves to even, exactly as the extended product rounds. While |whole| is
// below 2^29 the product of a whole number and a single-precision factor has at most 53 significant
// bits, so it is exact in double and one conversion, in the default round-to-nearest-even mode,
// rounds it; the extended product, several times slower here, is needed only past that.
inline long long RoundProductHalfEven(long long whole, float factor) {
    constexpr long long kExactInDouble = 1LL << 29;
    if (whole < kExactInDouble && whole > -kExactInDouble) {
        const double product = static_cast<double>(whole) * static_cast<double>(factor);
#if defined(__x86_64__)
        // One SSE instruction, where llrint would be a library call unless errno is switched off.
        return _mm_cvtsd_si64(_mm_set_sd(product));
#else
        return std::llrint(product);
#endif
    }
    return RoundHalfEven(whole * static_cast<long double>(factor));
}

}  // namespace ClassLib
