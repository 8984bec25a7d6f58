// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/pixels/PortableWideInt.h"

using namespace ClassLib;

namespace {

// Checks 128-bit integers made of two 64-bit halves by two routes. Where the compiler has a
// 128-bit type of its own, operands paired from HardValues go through both types, and AsNative
// widens the portable result so that ExpectSame can compare the two. The remaining tests need no
// such type: they hold conversions and full products to worked-out values and division to its own
// inverse, so they still run where the comparisons are skipped.
constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Where carries and borrows cross the halves and the 32-bit digits of the product, the sign bit, the
// extremes, and values either side of each.
std::vector<TPortableWideUInt> HardValues() {
    // Each entry is {high, low}: {1, 0} is 2^64, and {kTop, 0} is 2^127, or -2^127 once read as
    // signed.
    return {
        {0, 0},
        {0, 1},
        {0, 2},
        {0, 3},
        {0, 0xFFFFFFFF},
        {0, 1ULL << 32},
        {0, kTop - 1},
        {0, kTop},
        {0, kAll - 1},
        {0, kAll},
        {1, 0},
        {1, 1},
        {1, kAll},
        {0xFFFFFFFF, 0},
        {1ULL << 32, 0},
        {kTop - 1, kAll},
        {kTop, 0},
        {kTop, 1},
        {kAll, 0},
        {kAll, 1},
        {kAll, kAll - 1},
        {kAll, kAll},
        {0x0123456789ABCDEF, 0xFEDCBA9876543210},
        {0xFFFFFFFF00000000, 0x00000000FFFFFFFF},
        {0x00000000FFFFFFFF, 0xFFFFFFFF00000000},
        {0, 0x8000000080000001},
        {0x5555555555555555, 0xAAAAAAAAAAAAAAAB},
    };
}

#if defined(__SIZEOF_INT128__)
// Not an ISO C++ type, so __extension__ keeps pedantic builds from warning about it.
__extension__ typedef unsigned __int128 TNativeUInt;
__extension__ typedef __int128 TNativeInt;

// The high half is widened before the shift, since shifting a 64-bit value by 64 is undefined.
TNativeUInt AsNative(TPortableWideUInt x) {
    return static_cast<TNativeUInt>(x.High()) << 64 | x.Low();
}

void ExpectSame(TPortableWideUInt portable, TNativeUInt native, const char* what, TNativeUInt a,
                TNativeUInt b) {
    // The message gives the operands as high'low in hex, without padding: 0x1'1 is 2^64 + 1.
    EXPECT_EQ(AsNative(portable), native)
        << what << " of 0x" << std::hex << static_cast<std::uint64_t>(a >> 64) << "'"
        << static_cast<std::uint64_t>(a) << " and 0x" << static_cast<std::uint64_t>(b >> 64) << "'"
        << static_cast<std::uint64_t>(b);
}
#endif

TEST(PortableWideInt, UnsignedArithmeticMatchesTheBuiltInType) {
#if defined(__SIZEOF_INT128__)
    for (const TPortableWideUInt a : HardValues()) {
        const TNativeUInt na = AsNative(a);
        // Negation wraps modulo 2^128, so 0 and 2^127 each give themselves.
        ExpectSame(-a, -na, "negation", na, 0);
        for (const TPortableWideUInt b : HardValues()) {
            const TNativeUInt nb = AsNative(b);
            ExpectSame(a + b, na + nb, "sum", na, nb);
            ExpectSame(a - b, na - nb, "difference", na, nb);
            ExpectSame(a * b, na * nb, "product", na, nb);
            if (nb != 0) {
                ExpectSame(a / b, na / nb, "quotient", na, nb);
                ExpectSame(a % b, na % nb, "remainder", na, nb);
            }
            EXPECT_EQ(a < b, na < nb);
            EXPECT_EQ(a == b, na == nb);
            EXPECT_EQ(a >= b, na >= nb);
        }
    }
#else
    GTEST_SKIP() << "no built-in 128-bit integer here";
#endif
}

TEST(PortableWideInt, SignedArithmeticMatchesTheBuiltInType) {
#if defined(__SIZEOF_INT128__)
    for (const TPortableWideUInt aBits : HardValues()) {
        const TPortableWideInt a{aBits};
        const TNativeInt na = static_cast<TNativeInt>(AsNative(aBits));
        for (const TPortableWideUInt bBits : HardValues()) {
            const TPortableWideInt b{bBits};
            const TNativeInt nb = static_cast<TNativeInt>(AsNative(bBits));
            // The expected product is taken unsigned because signed overflow is undefined for the
            // built-in type; the low 128 bits are the same either way.
            ExpectSame((a * b).Bits(), static_cast<TNativeUInt>(na) * static_cast<TNativeUInt>(nb), "product",
                       AsNative(aBits), AsNative(bBits));
            // The one quotient that overflows is undefined for the built-in type too.
            const TNativeInt lowest = static_cast<TNativeInt>(static_cast<TNativeUInt>(1) << 127);
            // Both operands of that quotient are in the list, {kTop, 0} and {kAll, kAll}. The
            // remainder is left out with it, as % is undefined wherever / overflows.
            if (nb != 0 && !(na == lowest && nb == -1)) {
                // Division truncates towards zero: -1 / 2 is 0, and the remainder -1 keeps the
                // dividend's sign.
                ExpectSame((a / b).Bits(), static_cast<TNativeUInt>(na / nb), "signed quotient",
                           AsNative(aBits), AsNative(bBits));
                ExpectSame((a % b).Bits(), static_cast<TNativeUInt>(na % nb), "signed remainder",
                           AsNative(aBits), AsNative(bBits));
            }
            EXPECT_EQ(a < b, na < nb);
            EXPECT_EQ(a > b, na > nb);
        }
    }
#else
    GTEST_SKIP() << "no built-in 128-bit integer here";
#endif
}

TEST(PortableWideInt, ConvertsAsTheBuiltInType) {
    // A negative source fills the high half with ones, while the unsigned kAll below leaves it
    // zero.
    EXPECT_EQ(TPortableWideUInt(-1), TPortableWideUInt(kAll, kAll));
    EXPECT_EQ(TPortableWideUInt(std::int64_t{-2}), TPortableWideUInt(kAll, kAll - 1));
    EXPECT_EQ(TPortableWideUInt(kAll), TPortableWideUInt(0, kAll));
    EXPECT_EQ(TPortableWideUInt(std::int32_t{-5}).Low(), static_cast<std::uint64_t>(-5));
    EXPECT_EQ(static_cast<long long>(TPortableWideInt(-7)), -7);
    EXPECT_EQ(static_cast<std::uint32_t>(TPortableWideUInt(5, 0x1234567890)), 0x34567890u);
    // As a truth value the high bits count too.
    EXPECT_TRUE(static_cast<bool>(TPortableWideUInt(1, 0)));
    EXPECT_TRUE(static_cast<bool>(TPortableWideInt(TPortableWideUInt(kTop, 0))));
    EXPECT_FALSE(static_cast<bool>(TPortableWideUInt(0, 0)));
    EXPECT_TRUE(TPortableWideInt(-1) < TPortableWideInt(0));
    EXPECT_TRUE(TPortableWideInt(std::numeric_limits<long long>::min()) < TPortableWideInt(-1));
    // The canvas's rounded minor offset, (2km + M) / 2M, past 64 bits.
    const long long k = (1LL << 40) + 3;
    const long long minor = (1LL << 41) + 5;
    const long long major = (1LL << 42) - 1;
    // The product, about 2^82, is formed wide because the wide operand comes first. The exact
    // offset is about 2^39 + 2.875; adding major, half the divisor, makes the truncating division
    // give 2^39 + 3.
    EXPECT_EQ(static_cast<long long>((2 * TPortableWideInt(k) * minor + major) / (2 * major)),
              549755813891LL);
}

// On every target: division undoes multiplication, and the remainder is below the divisor.
TEST(PortableWideInt, DivisionInvertsMultiplication) {
    for (const TPortableWideUInt a : HardValues()) {
        for (const TPortableWideUInt b : HardValues()) {
            if (b == 0) continue;
            const TPortableWideUInt q = a / b;
            const TPortableWideUInt r = a % b;
            // Neither this check nor the next is enough alone: q = 0 with r = a would pass here.
            EXPECT_EQ(q * b + r, a);
            EXPECT_LT(r, b);
            // The sum may wrap past 2^128, and the subtraction must wrap back.
            EXPECT_EQ((a + b) - b, a);
        }
    }
    // (2^64 - 1)^2 = (2^64 - 2) × 2^64 + 1, the largest product of two halves.
    EXPECT_EQ(TPortableWideUInt::FullProduct(kAll, kAll), TPortableWideUInt(kAll - 1, 1));
    // (2^32 - 1)(2^32 + 1) = 2^64 - 1 fills the low half without carrying into the high one.
    EXPECT_EQ(TPortableWideUInt::FullProduct(0xFFFFFFFF, 0x100000001),
              TPortableWideUInt(0, 0xFFFFFFFFFFFFFFFF));
}

}  // namespace
