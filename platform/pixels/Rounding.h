#pragma once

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
