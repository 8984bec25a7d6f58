#pragma once

#include <emmintrin.h>

#include <cmath>
#include <limits>

// The drawing arithmetic is defined on the 80-bit extended type; a shorter long double would round
// the products at different places and move pixels.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the x87 extended type");

// Nearest integer, halves to even. llrintl follows the current rounding mode, which the program
// never changes from the default round-to-nearest-even.
inline long long RoundHalfEven(long double value) {
    return std::llrintl(value);
}

// round(whole × factor), halves to even, exactly as the extended product rounds. While |whole| is
// below 2^29 the product of a whole number and a single-precision factor has at most 53 significant
// bits, so it is exact in double and one SSE conversion, in the default round-to-nearest-even mode,
// rounds it; the x87 unit, several times slower here, is needed only past that.
inline long long RoundProductHalfEven(long long whole, float factor) {
    constexpr long long kExactInDouble = 1LL << 29;
    if (whole < kExactInDouble && whole > -kExactInDouble)
        return _mm_cvtsd_si64(_mm_set_sd(static_cast<double>(whole) * static_cast<double>(factor)));
    return RoundHalfEven(whole * static_cast<long double>(factor));
}
