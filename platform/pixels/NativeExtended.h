// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/pixels/Rounding.h"

// Extended precision in the hardware's own long double.
namespace ClassLib::NativeArithmetic {

static_assert(std::numeric_limits<long double>::digits >= 64,
              "the native extended arithmetic needs a long double with at least 64 significand bits");

using TExtended = long double;

using ClassLib::RoundHalfEven;

inline TExtended Sqrt(TExtended x) {
    return std::sqrt(x);
}
inline TExtended Atan(TExtended x) {
    return std::atan(x);
}
inline TExtended Tan(TExtended x) {
    return std::tan(x);
}
inline TExtended Cos(TExtended x) {
    return std::cos(x);
}
constexpr TExtended Pi() {
    return std::numbers::pi_v<long double>;
}
constexpr TExtended Hundredth() {
    return 0.01L;
}

}  // namespace ClassLib::NativeArithmetic
