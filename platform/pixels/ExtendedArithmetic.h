// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cmath>

#include "platform/pixels/ArithmeticPath.h"

#if QUOR_EXTENDED_IS_PORTABLE
#include "platform/pixels/PortableExtended.h"
#else
#include "platform/pixels/NativeExtended.h"
#endif

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace ClassLib {

// TExtended, RoundHalfEven, Sqrt, Atan, Tan, Cos, Pi and Hundredth, on this build's path.
#if QUOR_EXTENDED_IS_PORTABLE
namespace Arithmetic = PortableArithmetic;
#else
namespace Arithmetic = NativeArithmetic;
#endif

inline namespace QUOR_ARITHMETIC_PATH {

// round(whole × factor), halves to even, exactly as the extended product rounds. While |whole| is
// below 2^29 the product of a whole number and a single-precision factor has at most 53 significant
// bits, so it is exact in double and one conversion, in the default round-to-nearest-even mode,
// rounds it; the extended product, several times slower, is needed only past that.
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
    return Arithmetic::RoundHalfEven(Arithmetic::TExtended(whole) * Arithmetic::TExtended(factor));
}

}  // namespace QUOR_ARITHMETIC_PATH

}  // namespace ClassLib
