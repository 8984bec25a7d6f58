// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Spring.h"

using namespace ClassLib;

namespace {

// Holds TSpring to a curve computed apart from it in floating point, then to whole pixels fixed in
// a table. Each test hands Release a clock time, a start offset and a rest offset, then asks
// OffsetAt and AtRest about later times, so time comes in as an argument and no test waits. The
// tests share a table of returns and check the curve, the direction of travel, a stop on the way,
// the 64-bit extremes and exact results.
constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kStart = 7'000 * kMs;

struct Return {
    std::int64_t from, to;
};
// Includes a return of no length, single pixels both ways, and rest offsets other than zero on
// either side of the start.
const std::vector<Return> kReturns = {{0, 0},     {1, 0},     {0, 1},         {250, 0},     {-250, 0},
                                      {40, 1000}, {1000, 40}, {-123456, 789}, {99999, -99}, {7, 6}};

TEST(SpringTest, EasesOutAlongTheCubicCurve) {
    for (const Return r : kReturns) {
        TSpring spring;
        spring.Release(kStart, r.from, r.to);
        // Times before the release count as the release itself, so at -10 ms the offset is still
        // r.from.
        for (std::int64_t ms = -10; ms <= 260; ms += 5) {
            const double done =
                std::min(1.0, std::max(0.0, static_cast<double>(ms) * kMs / TSpring::kDuration));
            // The distance left shrinks with the cube of the time left: halfway through, 250 to 0
            // has an eighth left, 31.25.
            const double expected =
                static_cast<double>(r.to) + static_cast<double>(r.from - r.to) * std::pow(1 - done, 3);
            EXPECT_NEAR(static_cast<double>(spring.OffsetAt(kStart + ms * kMs)), expected, 1.0)
                << "from " << r.from << " to " << r.to << " at " << ms << " ms";
            // Rest depends on time alone: even the return from 0 to 0 is not at rest until
            // kDuration has passed.
            EXPECT_EQ(spring.AtRest(kStart + ms * kMs), ms * kMs >= TSpring::kDuration) << ms << " ms";
        }
    }
}

// Millisecond by millisecond the wheel only ever moves towards the rest offset, never past it, and
// a return up mirrors the same return down.
TEST(SpringTest, NeverTurnsBackOrOvershoots) {
    for (const Return r : kReturns) {
        TSpring spring, mirror;
        spring.Release(kStart, r.from, r.to);
        mirror.Release(kStart, -r.from, -r.to);
        std::int64_t last = r.from;
        for (std::int64_t now = kStart; now <= kStart + TSpring::kDuration + kMs; now += kMs / 4) {
            const std::int64_t offset = spring.OffsetAt(now);
            ASSERT_LE(std::abs(offset - r.to), std::abs(last - r.to)) << "from " << r.from << " to " << r.to;
            // The offset stays on its starting side. Without this, going from 3 to -2 would pass
            // as coming closer to 0.
            ASSERT_EQ((offset - r.to) * (r.from - r.to) >= 0, true) << "from " << r.from << " to " << r.to;
            ASSERT_EQ(mirror.OffsetAt(now), -offset) << "from " << r.from << " to " << r.to;
            last = offset;
        }
        EXPECT_EQ(last, r.to);
    }
}

TEST(SpringTest, AStopHoldsTheWheelWhereItIs) {
    TSpring spring;
    spring.Release(kStart, 600, 0);
    const std::int64_t caught = kStart + 50 * kMs;
    const std::int64_t there = spring.OffsetAt(caught);
    // The stop must catch the wheel on its way, or holding still would prove nothing.
    ASSERT_GT(there, 0);
    ASSERT_LT(there, 600);
    spring.Stop(caught);
    EXPECT_TRUE(spring.AtRest(caught));
    for (const std::int64_t later : {std::int64_t{0}, 100 * kMs, 10'000 * kMs})
        EXPECT_EQ(spring.OffsetAt(caught + later), there);
}

// Across the widest travel 64 bits hold, and back, without overflow (the sanitizer build checks
// every product) and still on the curve.
TEST(SpringTest, TheWidestReturnStaysInRange) {
    const std::int64_t widest = std::numeric_limits<std::int64_t>::max();
    for (const Return r : {Return{widest, 0}, Return{0, widest}}) {
        TSpring spring;
        spring.Release(0, r.from, r.to);
        std::int64_t last = r.from;
        for (std::int64_t now = 0; now <= TSpring::kDuration; now += TSpring::kDuration / 64) {
            const std::int64_t offset = spring.OffsetAt(now);
            ASSERT_LE(std::abs(offset - r.to), std::abs(last - r.to)) << "from " << r.from;
            ASSERT_TRUE(offset >= 0 && offset <= widest) << "from " << r.from;
            const double done = static_cast<double>(now) / TSpring::kDuration;
            // Compares the share of the way left, since doubles near 2^63 lie about a thousand
            // apart and cannot resolve a pixel.
            EXPECT_NEAR(static_cast<double>(offset - r.to) / static_cast<double>(r.from - r.to),
                        std::pow(1 - done, 3), 1e-5)
                << "from " << r.from;
            last = offset;
        }
        // Relies on the 64 steps ending exactly on kDuration.
        EXPECT_EQ(last, r.to);
    }
}

// Offsets at both ends of 64 bits are as far apart as they are, and a clock that jumps from one
// end to the other holds the return where it began or where it ends.
TEST(SpringTest, OffsetsAndClocksAtTheEndsOf64Bits) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    struct End {
        const char* name;
        std::int64_t release, from, to, now, offset;
        bool atRest;
    };
    const End ends[] = {
        {"least to most, at the release", 0, kLeast, kMost, 0, kLeast, false},
        {"least to most, halfway", 0, kLeast, kMost, TSpring::kDuration / 2, kMost - (std::int64_t{1} << 61),
         false},
        {"most to least, halfway", 0, kMost, kLeast, TSpring::kDuration / 2, kLeast + (std::int64_t{1} << 61),
         false},
        {"least to most, at the end", 0, kLeast, kMost, TSpring::kDuration, kMost, true},
        {"released at the latest clock, asked at the earliest", kMost, 5, -5, kLeast, 5, false},
        {"released at the earliest clock, asked at the latest", kLeast, 5, -5, kMost, -5, true},
    };
    for (const End& end : ends) {
        TSpring spring;
        spring.Release(end.release, end.from, end.to);
        EXPECT_EQ(spring.OffsetAt(end.now), end.offset) << end.name;
        EXPECT_EQ(spring.AtRest(end.now), end.atRest) << end.name;
    }
}

// The same return gives the same pixels on every processor: these were taken on x86-64 and are
// checked by the arm64, armhf and i386 builds too.
TEST(SpringTest, EveryTargetReturnsTheSamePixels) {
    struct Case {
        std::int64_t from, to, after, offset;
    };
    // 857 fits a duration of 200 ms: 1000 × 0.95³ is 857.375 after 10 ms.
    for (const Case c : {Case{1000, 0, 10 * kMs, 857}, Case{-333, 77, 123'456'789, 54},
                         Case{5, -5, 199'999'999, -5}, Case{123456, -654321, kMs, 111847}}) {
        TSpring spring;
        spring.Release(kStart, c.from, c.to);
        EXPECT_EQ(spring.OffsetAt(kStart + c.after), c.offset) << "from " << c.from << " to " << c.to;
    }
}

}  // namespace
