// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The portable extended type against the x87 one, where the compiler's long double is the x87 type:
// the same constants and correctly rounded steps, and the same results at each step where the
// pixels depend on them, over the values where a rounding is closest.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/pixels/PortableExtended.h"

using namespace ClassLib;
using PortableArithmetic::TExtended;
namespace mp = boost::multiprecision;

namespace {

#if LDBL_MANT_DIG == 64
#define SKIP_WITHOUT_X87()
#else
#define SKIP_WITHOUT_X87() GTEST_SKIP() << "long double is not the x87 type here"
#endif

long double AsLong(const TExtended& x) {
    return static_cast<long double>(x);
}

// How many steps of the 64-bit significand apart two values of about the same size are.
long double UlpsApart(long double a, long double b) {
    return std::fabs(a - b) / (std::nextafter(std::fabs(a), HUGE_VALL) - std::fabs(a));
}

TEST(PortableExtended, ConstantsAreTheX87Ones) {
    SKIP_WITHOUT_X87();
    EXPECT_EQ(AsLong(PortableArithmetic::Pi()), std::numbers::pi_v<long double>);
    EXPECT_EQ(AsLong(PortableArithmetic::Hundredth()), 0.01L);
}

// Around squares and the half-way points between them, up to the wheel's and the eye's largest.
TEST(PortableExtended, SquareRootsRoundAsX87) {
    SKIP_WITHOUT_X87();
    for (const std::int64_t k : {1LL, 2LL, 3LL, 181LL, 1000LL, 46340LL, 65535LL, 1048583LL, 67108863LL,
                                 1LL << 30, 2147483647LL, 3037000499LL}) {
        for (const std::int64_t n : {k * k - 1, k * k, k * k + 1, k * k + k, k * k + k + 1}) {
            const long double x87 = std::sqrt(static_cast<long double>(n));
            const TExtended portable = PortableArithmetic::Sqrt(TExtended(n));
            EXPECT_EQ(AsLong(portable), x87) << n;
            EXPECT_EQ(PortableArithmetic::RoundHalfEven(portable), std::llrintl(x87)) << n;
        }
    }
}

// Every percentage's angle, slope and cosine, and the split row they give every radius of a window.
TEST(PortableExtended, EyeSectorsMatchX87) {
    SKIP_WITHOUT_X87();
    for (int p = 0; p <= 255; ++p) {
        const float x87Angle = static_cast<float>(p * 0.01L * std::numbers::pi_v<long double>);
        const float angle =
            static_cast<float>(TExtended(p) * PortableArithmetic::Hundredth() * PortableArithmetic::Pi());
        ASSERT_EQ(angle, x87Angle) << "p = " << p;
        if (p != 50) {
            EXPECT_EQ(static_cast<float>(PortableArithmetic::Tan(TExtended(angle))),
                      static_cast<float>(std::tan(static_cast<long double>(angle))))
                << "p = " << p;
        }
        const long double x87Cosine = std::cos(static_cast<long double>(angle));
        const TExtended cosine = PortableArithmetic::Cos(TExtended(angle));
        EXPECT_LE(UlpsApart(AsLong(cosine), x87Cosine), 1) << "p = " << p;
        for (std::int64_t r = 0; r <= 5000; ++r) {
            const long long x87Split = std::llrintl((x87Cosine + 1) * static_cast<long double>(r));
            ASSERT_EQ(PortableArithmetic::RoundHalfEven((cosine + 1) * TExtended(r)), x87Split)
                << "p = " << p << ", r = " << r;
        }
    }
}

// The angle of each line of wheels of many lengths, to the double it is kept in; wheels short and
// long, odd and even, where the quotient's rounding and the angle's are closest to a tie.
TEST(PortableExtended, WheelAnglesMatchX87) {
    SKIP_WITHOUT_X87();
    std::vector<std::int32_t> lengths;
    for (std::int32_t length = 2; length <= 160; ++length) lengths.push_back(length);
    for (const std::int32_t length : {1001, 4001, 20862, 65537, 1 << 20, 2147483647})
        lengths.push_back(length);
    for (const std::int32_t length : lengths) {
        const std::int64_t c = length >> 1;
        const std::int64_t step = length > 4001 ? length / 997 : 1;
        for (std::int64_t j = 0; j < length; j += step) {
            const std::int64_t d = c - j;
            if (d == 0) continue;
            const double s = static_cast<double>(std::sqrt(static_cast<long double>(c * c - d * d)));
            const long double quotient = static_cast<long double>(s) / static_cast<long double>(d);
            ASSERT_EQ(AsLong(TExtended(s) / TExtended(d)), quotient);
            const long double x87 = std::atan(quotient);
            const TExtended portable = PortableArithmetic::Atan(TExtended(quotient));
            EXPECT_LE(UlpsApart(AsLong(portable), x87), 1) << "c = " << c << ", j = " << j;
            EXPECT_EQ(static_cast<double>(portable), static_cast<double>(x87))
                << "c = " << c << ", j = " << j;
        }
    }
}

// Steps whose exact results lie where a rounding or a reduction is hardest, on every target.
TEST(PortableExtended, HardStepsRoundCorrectly) {
    using PortableArithmetic::RoundHalfEven;
    const auto exactly = [](std::uint64_t significand, int exponent) {
        return mp::ldexp(TExtended(significand), exponent);
    };
    // An odd number less a part of its last unit between a quarter and a half stays itself.
    const TExtended odd = exactly(0xC000000000000001, -63);
    for (const std::uint64_t part : {0xE800000000000000, 0x8000000100000000, 0xFFFFFFFFFFFFFFFF}) {
        EXPECT_EQ(odd - exactly(part, -128), odd) << std::hex << part;
        EXPECT_EQ(odd + -exactly(part, -128), odd) << std::hex << part;
        EXPECT_EQ(-exactly(part, -128) + odd, odd) << std::hex << part;
        TExtended sum = odd;
        sum -= exactly(part, -128);
        EXPECT_EQ(sum, odd) << std::hex << part;
    }
    EXPECT_EQ(odd - exactly(1, -64), exactly(0xC, -3));  // a tie goes to even
    // Tan and cos of the x87 π and π/2, which lie 2⁻⁶⁴ or so from the true ones.
    const TExtended pi = exactly(0xC90FDAA22168C235, -62);
    const TExtended tangent = PortableArithmetic::Tan(pi);
    EXPECT_LE(mp::abs(tangent - exactly(0xECE675D1FC8F8CBB, -128)), exactly(1, -128));
    const TExtended cosine = PortableArithmetic::Cos(pi / 2);
    EXPECT_LE(mp::abs(cosine + exactly(0xECE675D1FC8F8CBB, -129)), exactly(1, -129));
    // No integer, or none that fits: the least long long, as the x87 conversion gives.
    constexpr long long kNoInteger = std::numeric_limits<long long>::min();
    EXPECT_EQ(RoundHalfEven(exactly(0xFFFFFFFFFFFFFFFF, -1)), kNoInteger);  // 2⁶³ − ½
    EXPECT_EQ(RoundHalfEven(exactly(1, 63)), kNoInteger);
    EXPECT_EQ(RoundHalfEven(-exactly(1, 63)), kNoInteger);
    EXPECT_EQ(RoundHalfEven(exactly(0xFFFFFFFFFFFFFFFD, -1)), 0x7FFFFFFFFFFFFFFE);  // 2⁶³ − 1½
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<TExtended>::quiet_NaN()), kNoInteger);
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<TExtended>::infinity()), kNoInteger);
}

// On the portable path a wheel line's arc is taken from the double arctangent when the angles eight
// units either side of it give the same arc, which holds only if it lands that near the angle the
// extended arctangent rounds to. This library's arctangent is checked here, on every target.
TEST(PortableExtended, DoubleArctangentLandsWithinEightUnitsOfTheExtendedOne) {
    for (const std::int64_t c : {1, 2, 7, 50, 300, 10431, 32768, 1073741823}) {
        for (std::int64_t j = 0; j < 2 * c; j += c < 300 ? 1 : c / 97) {
            const std::int64_t d = c - j;
            if (d == 0) continue;
            const double s = static_cast<double>(PortableArithmetic::Sqrt(TExtended(c * c - d * d)));
            const TExtended quotient = TExtended(s) / TExtended(d);
            const double extended = static_cast<double>(PortableArithmetic::Atan(quotient));
            double low = std::atan(static_cast<double>(quotient));
            double high = low;
            for (int unit = 0; unit < 8; ++unit) {
                low = std::nextafter(low, -HUGE_VAL);
                high = std::nextafter(high, HUGE_VAL);
            }
            EXPECT_TRUE(low < extended && extended < high) << "c = " << c << ", j = " << j;
        }
    }
}

}  // namespace
