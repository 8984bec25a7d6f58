// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>

#include "platform/pixels/ExtendedArithmetic.h"
#include "platform/pixels/PortableExtended.h"
#include "platform/pixels/Rounding.h"

using namespace ClassLib;

namespace {

// round(whole × factor), halves to even, worked out in integers: the factor is m × 2^e with a 24-bit
// m, so while |whole| < 2^39 the product whole × m is exact in 64 bits, as it is in the extended type.
long long ExactRoundedProduct(long long whole, float factor) {
    int exponent = 0;
    const long long m = static_cast<long long>(std::ldexp(std::frexp(factor, &exponent), 24));
    exponent -= 24;
    const long long product = whole * m;
    if (exponent >= 0) return product * (1LL << exponent);
    const int shift = -exponent;
    const long long below = product >> shift;  // rounds towards minus infinity
    const long long rest = product - below * (1LL << shift);
    const long long half = 1LL << (shift - 1);
    return rest > half || (rest == half && below % 2 != 0) ? below + 1 : below;
}

TEST(Rounding, HalvesGoToEven) {
    struct Case {
        long double value;
        long long expected;
    };
    for (const Case c : {Case{0.5L, 0}, Case{1.5L, 2}, Case{2.5L, 2}, Case{-0.5L, 0}, Case{-1.5L, -2},
                         Case{2.4999999L, 2}, Case{-2.5000001L, -3}, Case{72.0L, 72}})
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << static_cast<double>(c.value);
}

// The same rule on both paths' extended type, also where a double could not hold the value.
template <typename TExtended, typename Round>
void ExpectHalvesGoToEven(Round round) {
    struct Case {
        long long whole;
        double fraction;
        long long expected;
    };
    constexpr long long kBig = 1LL << 40;
    for (const Case c :
         {Case{0, 0.5, 0}, Case{1, 0.5, 2}, Case{2, 0.5, 2}, Case{0, -0.5, 0}, Case{-1, -0.5, -2},
          Case{2, 0.4999999, 2}, Case{-2, -0.5000001, -3}, Case{72, 0, 72}, Case{-72, 0.25, -72},
          Case{kBig, 0.5, kBig}, Case{kBig + 1, 0.5, kBig + 2}, Case{kBig, 0.5 + 0x1p-20, kBig + 1},
          Case{-kBig - 1, -0.5, -kBig - 2}, Case{-kBig, -0.5 + 0x1p-20, -kBig}})
        EXPECT_EQ(round(TExtended(c.whole) + TExtended(c.fraction)), c.expected)
            << c.whole << " + " << c.fraction;
}

TEST(Rounding, ExtendedHalvesGoToEvenOnEitherPath) {
    ExpectHalvesGoToEven<Arithmetic::TExtended>([](const auto& x) { return Arithmetic::RoundHalfEven(x); });
    ExpectHalvesGoToEven<PortableArithmetic::TExtended>(
        [](const auto& x) { return PortableArithmetic::RoundHalfEven(x); });
}

TEST(Rounding, ProductsRoundAsTheExtendedProductDoes) {
    struct Case {
        long long whole;
        float factor;
        long long expected;
    };
    const float justOverHalf = 0.5f + 0x1p-24f;
    for (const Case c : {Case{3, 0.5f, 2}, Case{5, 0.5f, 2}, Case{-5, 0.5f, -2}, Case{-3, 0.5f, -2},
                         Case{72, 0.0f, 0}, Case{-72, 10000.0f, -720000},
                         // 2^29 + 63.5 − 2^-24: in double the last term is half a unit and the tie
                         // would round up to even; the whole is past 2^29, so the exact path decides.
                         Case{(1LL << 30) - 1, justOverHalf, (1LL << 29) + 63}})
        EXPECT_EQ(RoundProductHalfEven(c.whole, c.factor), c.expected) << c.whole << " × " << c.factor;

    // On both sides of where the fast path ends, against the exact product.
    for (const long long whole : {(1LL << 29) - 1, 1LL << 29, -(1LL << 29) + 1, -(1LL << 29), 1LL << 31,
                                  (1LL << 31) + 1, -(1LL << 35) - 3})
        for (const float factor : {justOverHalf, 0.3f, -1.0000001f, 1.5f, 16777215.0f, 0.5f, -2.5f})
            EXPECT_EQ(RoundProductHalfEven(whole, factor), ExactRoundedProduct(whole, factor))
                << whole << " × " << factor;
}

}  // namespace
