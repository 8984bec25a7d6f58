// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstdint>
#include <limits>

namespace boost::multiprecision::backends {

using TX87Float = cpp_bin_float<64, digit_base_2, void, std::int32_t>;

// Boost's sum of two numbers of opposite signs, or difference of two of the same sign, whose
// exponents lie 65 apart forgets that the smaller is more than a quarter of the larger's last unit,
// and so rounds an odd larger one down. Such a sum is taken in 192 bits, where it is exact, and
// rounded once.
inline bool NeedsWideDifference(const TX87Float& a, const TX87Float& b, bool subtract) {
    const auto finite = [](const TX87Float& x) {
        return x.exponent() != TX87Float::exponent_zero && x.exponent() != TX87Float::exponent_infinity &&
               x.exponent() != TX87Float::exponent_nan;
    };
    if (!finite(a) || !finite(b) || (a.sign() == b.sign()) != subtract) return false;
    const std::int64_t apart = std::int64_t{a.exponent()} - b.exponent();
    return apart == 65 || apart == -65;
}

inline void WideSum(TX87Float& result, const TX87Float& a, const TX87Float& b, bool subtract) {
    using TWide = cpp_bin_float<192, digit_base_2, void, std::int32_t>;
    TWide sum;
    if (subtract)
        eval_subtract<192, digit_base_2, void, std::int32_t, 0, 0>(sum, TWide(a), TWide(b));
    else
        eval_add<192, digit_base_2, void, std::int32_t, 0, 0>(sum, TWide(a), TWide(b));
    result = TX87Float(sum);
}

inline void eval_add(TX87Float& result, const TX87Float& a, const TX87Float& b) {
    if (NeedsWideDifference(a, b, false))
        WideSum(result, a, b, false);
    else
        eval_add<64, digit_base_2, void, std::int32_t, 0, 0>(result, a, b);
}
inline void eval_subtract(TX87Float& result, const TX87Float& a, const TX87Float& b) {
    if (NeedsWideDifference(a, b, true))
        WideSum(result, a, b, true);
    else
        eval_subtract<64, digit_base_2, void, std::int32_t, 0, 0>(result, a, b);
}
inline void eval_add(TX87Float& result, const TX87Float& b) {
    const TX87Float a = result;
    eval_add(result, a, b);
}
inline void eval_subtract(TX87Float& result, const TX87Float& b) {
    const TX87Float a = result;
    eval_subtract(result, a, b);
}

}  // namespace boost::multiprecision::backends

// Extended precision in standard C++, for targets whose long double is shorter than the x87 type.
namespace ClassLib::PortableArithmetic {

namespace mp = boost::multiprecision;

// The x87 type's 64-bit significand: each sum, product, quotient and square root is rounded once to
// nearest, ties to even, as the x87 unit rounds it, so the same steps give the same values.
using TExtended = mp::number<mp::backends::TX87Float, mp::et_off>;

// Transcendental functions are worked out 32 bits wider and rounded once to 64 bits, which rounds
// correctly unless the exact value lies within 2⁻⁹⁶ of a tie. The C library's x87 results are within
// an ulp of that for the arctangent and two for the tangent and cosine; the pixels depend on them
// only after a further rounding to float or double, or to whole pixels.
using TWorking = mp::number<mp::cpp_bin_float<96, mp::digit_base_2, void, std::int32_t>, mp::et_off>;

// Nearest integer, halves to even. Where that does not fit a long long, and for no number at all,
// the result is the least long long, the value the x87 conversion gives.
inline long long RoundHalfEven(const TExtended& value) {
    constexpr long long kNoInteger = std::numeric_limits<long long>::min();
    if (!(mp::abs(value) < TExtended(0x1p63))) return kNoInteger;
    const TExtended whole = mp::floor(value);
    const TExtended fraction = value - whole;  // exact: the low bits of value
    const long long nearest = static_cast<long long>(whole);
    if (fraction > 0.5 || (fraction == 0.5 && nearest % 2 != 0))
        return nearest == std::numeric_limits<long long>::max() ? kNoInteger : nearest + 1;
    return nearest;
}

inline TExtended Sqrt(const TExtended& x) {
    return mp::sqrt(x);
}
inline TExtended Atan(const TExtended& x) {
    return TExtended(mp::atan(TWorking(x)));
}
// Tan and Cos first take from their argument the nearest multiple of π/2, in 384 bits: an argument
// can lie within 2⁻⁶⁴ of one, as the x87 π does of π, and 96 bits of π would leave the function's
// value there, near a zero or a pole, with some 32 bits right. Arguments of 2⁶³ and more are taken
// as they are, in the working precision alone.
using TReduction = mp::number<mp::cpp_bin_float<384, mp::digit_base_2, void, std::int32_t>, mp::et_off>;

struct TQuarterTurns {
    TWorking rest;
    unsigned quarter;  // the multiple's count of π/2, modulo 4
};

inline bool ReducesExactly(const TExtended& x) {
    return mp::abs(x) < TExtended(0x1p63);
}

inline TQuarterTurns QuarterTurns(const TExtended& x) {
    static const TReduction halfPi = boost::math::constants::half_pi<TReduction>();
    const TReduction whole(x);
    const long long turns = static_cast<long long>(mp::round(whole / halfPi));
    return {TWorking(whole - TReduction(turns) * halfPi), static_cast<unsigned>(turns) & 3u};
}

inline TExtended Tan(const TExtended& x) {
    if (!ReducesExactly(x)) return TExtended(mp::tan(TWorking(x)));
    const TQuarterTurns reduced = QuarterTurns(x);
    const TWorking tangent = mp::tan(reduced.rest);
    return TExtended(reduced.quarter % 2 == 0 ? tangent : TWorking(-1) / tangent);
}
inline TExtended Cos(const TExtended& x) {
    if (!ReducesExactly(x)) return TExtended(mp::cos(TWorking(x)));
    const TQuarterTurns reduced = QuarterTurns(x);
    switch (reduced.quarter) {
        case 0:
            return TExtended(mp::cos(reduced.rest));
        case 1:
            return TExtended(-mp::sin(reduced.rest));
        case 2:
            return TExtended(-mp::cos(reduced.rest));
        default:
            return TExtended(mp::sin(reduced.rest));
    }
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
