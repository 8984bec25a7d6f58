// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

#include "platform/core/WheelMotion.h"

using namespace ClassLib;

namespace {

// Drives TWheelMotion on a made-up clock counted in nanoseconds, so no test waits for real time. A
// press and timed drags build up speed, Release picks the spring, the flywheel or neither, and
// frames then ask Return for an offset or Spin for the pixels to turn. Calls keep that order, and
// each test starts from its own motion object.
constexpr std::int64_t kMs = 1'000'000;
// A mass is given as a time on the same scale as the clock, here 500 ms; a mass of 0 gives no
// spin.
constexpr std::int64_t kMass = 500 * kMs;

// A drag of `pixels` every 10 ms, `moves` times, from `now` on; returns the time at its end.
std::int64_t Drag(TWheelMotion& motion, std::int64_t now, std::int64_t pixels, int moves = 10) {
    // The press comes 10 ms before the first move, so ten moves end 100 ms after `now`. `pixels`
    // is the distance of one move, not a running position.
    motion.Press(now);
    for (int i = 0; i < moves; ++i) motion.Drag(now += 10 * kMs, pixels);
    return now;
}

TEST(WheelMotionTest, ReleaseChoosesWhatTakesTheWheelOn) {
    struct Case {
        const char* name;
        std::int64_t pixels, mass;
        bool springsBack;
        std::int64_t offset, restOffset;
        bool atRest;
        TWheelMotion::Kind kind;
    };
    using K = TWheelMotion::Kind;
    // The last two rows differ from each other in `atRest` as well as speed: both have offset 0
    // and rest offset 0, yet the spring still starts when the value itself is not at rest.
    const Case cases[] = {
        {"a flick spins", 20, kMass, false, 200, 0, false, K::Flywheel},
        {"no mass, no spin", 20, 0, false, 200, 0, false, K::None},
        {"a slow drag stops", 0, kMass, false, 200, 0, false, K::None},
        {"the spring wins over the flywheel", 20, kMass, true, 200, 0, false, K::Spring},
        {"the spring returns a still wheel", 0, 0, true, 200, 0, false, K::Spring},
        {"at rest there is nothing to return", 20, kMass, true, 0, 0, true, K::None},
        {"the offset at rest but not the value", 0, 0, true, 0, 0, false, K::Spring},
    };
    for (const Case& c : cases) {
        TWheelMotion motion;
        const std::int64_t now = Drag(motion, 1'000 * kMs, c.pixels);
        EXPECT_EQ(motion.Release(now, c.mass, c.springsBack, c.offset, c.restOffset, c.atRest), c.kind)
            << c.name;
        EXPECT_EQ(motion.Moving(), c.kind) << c.name;
        EXPECT_EQ(motion.AtRest(now), c.kind == K::None) << c.name;
    }
}

// Frame by frame the spin's pixels add up to the flywheel's whole travel, whatever the frame rate.
TEST(WheelMotionTest, SpinFramesAddUpToTheFlywheelsTravel) {
    for (const std::int64_t frame : {1 * kMs, 7 * kMs, 16 * kMs, 100 * kMs}) {
        TWheelMotion motion;
        // A bare flywheel is fed the same drag as a reference. It tracks positions where the
        // motion takes distances, so the tenth move is -15 * 10 = -150, which is also where it is
        // released.
        TFlywheel flywheel;
        std::int64_t now = Drag(motion, 1'000 * kMs, -15);
        flywheel.SetMass(kMass);
        flywheel.Press(1'000 * kMs, 0);
        for (int i = 1; i <= 10; ++i) flywheel.Track(1'000 * kMs + i * 10 * kMs, -15 * i);
        flywheel.Release(now, -150);
        ASSERT_EQ(motion.Release(now, kMass, false, 0, 0, false), TWheelMotion::Kind::Flywheel);
        std::int64_t total = 0;
        while (!motion.AtRest(now)) {
            now += frame;
            const std::int64_t pixels = motion.Spin(now);
            // A short frame may turn no whole pixel, but none may turn against the drag.
            EXPECT_LE(pixels, 0);
            total += pixels;
        }
        // Both sides are read at the same last frame time, so pixels lost or doubled by rounding
        // in single frames would show up here as a difference.
        EXPECT_EQ(total, flywheel.TravelAt(now)) << frame;
        EXPECT_LT(total, -150);
    }
}

TEST(WheelMotionTest, APressStopsEitherMotionAndABoundStopsTheSpin) {
    TWheelMotion motion;
    std::int64_t now = Drag(motion, 1'000 * kMs, 20);
    motion.Release(now, 0, true, 300, 40, false);
    EXPECT_EQ(motion.Return(now), 300);
    // The sum is not stored, so `now` is still the release time when the next press adds 50 ms to
    // it.
    EXPECT_EQ(motion.Return(now + TSpring::kDuration), 40);
    motion.Press(now += 50 * kMs);
    EXPECT_EQ(motion.Moving(), TWheelMotion::Kind::None);
    EXPECT_TRUE(motion.AtRest(now));

    now = Drag(motion, now, 20);
    ASSERT_EQ(motion.Release(now, kMass, false, 0, 0, false), TWheelMotion::Kind::Flywheel);
    EXPECT_GT(motion.Spin(now += 16 * kMs), 0);
    motion.Blocked(now);
    EXPECT_TRUE(motion.AtRest(now));
    // A later frame must not take up the spin again once a bound has stopped it.
    EXPECT_EQ(motion.Spin(now + 16 * kMs), 0);
}

// Drags that sum past 64 bits and clocks at either end leave the flywheel turning the way the hand
// did, and a frame whose clock jumps back before the release turns nothing.
TEST(WheelMotionTest, DragsAndClocksAtTheEndsOf64Bits) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    // `press` and `frame` are times on the clock, `drag` is the distance of each of two moves. The
    // release comes 10 ms after the press, so the latest clock starts 110 ms before its end,
    // leaving 100 ms for the frame.
    struct End {
        const char* name;
        std::int64_t press, drag, frame;
        int direction;
    };
    const End ends[] = {
        {"forward past the largest drag", 0, kMost, 100 * kMs, 1},
        {"back past the least drag", 0, kLeast, 100 * kMs, -1},
        {"at the latest clock", kMost - 110 * kMs, kMost, kMost, 1},
        {"at the earliest clock", kLeast, kLeast, kLeast + 100 * kMs, -1},
    };
    for (const End& end : ends) {
        TWheelMotion motion;
        motion.Press(end.press);
        motion.Drag(end.press + 4 * kMs, end.drag);
        // Two moves of kMost exceed 64 bits; a sum that wrapped round would come out as -2 and
        // reverse the spin.
        motion.Drag(end.press + 8 * kMs, end.drag);
        ASSERT_EQ(motion.Release(end.press + 10 * kMs, kMass, false, 0, 0, false),
                  TWheelMotion::Kind::Flywheel)
            << end.name;
        EXPECT_EQ(motion.Spin(kLeast), 0) << end.name;
        // The early frame must not end the spin either, as the next frame still has to turn the
        // wheel.
        EXPECT_FALSE(motion.AtRest(kLeast)) << end.name;
        const std::int64_t pixels = motion.Spin(end.frame);
        // This gives the sign of `pixels` as -1, 0 or 1, so a frame that turns nothing fails too.
        EXPECT_EQ((pixels > 0) - (pixels < 0), end.direction) << end.name;
    }
}

TEST(WheelMotionTest, FramesComeAtTheDisplaysRate) {
    // Intervals are whole milliseconds: 1000 / 60 = 16.7 gives 17. A rate of zero or below gets
    // the 60 Hz interval, and 5000 Hz, at 0.2 ms, still gets 1 rather than 0.
    for (const auto& [rate, interval] :
         {std::pair{60.0, 17}, {144.0, 7}, {50.0, 20}, {0.0, 17}, {-1.0, 17}, {5000.0, 1}})
        EXPECT_EQ(TWheelMotion::FrameInterval(rate), interval) << rate;
}

}  // namespace
