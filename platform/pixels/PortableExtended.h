// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstdint>

// Extended precision in standard C++, for targets whose long double is shorter than the x87 type.
namespace ClassLib::PortableArithmetic {

namespace mp = boost::multiprecision;

// The x87 type's 64-bit significand: each sum, product, quotient and square root is rounded once to
// nearest, ties to even, as the x87 unit rounds it, so the same steps give the same values.
using TExtended = mp::number<mp::cpp_bin_float<64, mp::digit_base_2, void, std::int32_t>, mp::et_off>;

// Transcendental functions are worked out 32 bits wider and rounded once to 64 bits, which rounds
// correctly unless the exact value lies within 2⁻⁹⁶ of a tie. The x87 results are within an ulp of
// that; the pixels depend on them only after a further rounding to float or double, or to whole pixels.
using TWorking = mp::number<mp::cpp_bin_float<96, mp::digit_base_2, void, std::int32_t>, mp::et_off>;

// Nearest integer, halves to even.
inline long long RoundHalfEven(const TExtended& value) {
    const TExtended whole = mp::floor(value);
    const TExtended fraction = value - whole;  // exact: the low bits of value
    const long long nearest = static_cast<long long>(whole);
    return fraction > 0.5 || (fraction == 0.5 && nearest % 2 != 0) ? nearest + 1 : nearest;
}

inline TExtended Sqrt(const TExtended& x) {
    return mp::sqrt(x);
}
inline TExtended Atan(const TExtended& x) {
    return TExtended(mp::atan(TWorking(x)));
}
inline TExtended Tan(const TExtended& x) {
    return TExtended(mp::tan(TWorking(x)));
}
inline TExtended Cos(const TExtended& x) {
    return TExtended(mp::cos(TWorking(x)));
}
inline const TExtended& Pi() {
    static const TExtended pi("3.14159265358979323846264338327950288419716939937510582097494459");
    return pi;
}
inline const TExtended& Hundredth() {
    static const TExtended hundredth("0.01");
    return hundredth;
}

}  // namespace ClassLib::PortableArithmetic
