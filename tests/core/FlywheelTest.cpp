// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/core/Flywheel.h"

using namespace ClassLib;

namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kSecond = 1000 * kMs;
constexpr std::int64_t kStart = 5 * kSecond;  // any clock reading; the flywheel only takes differences

// A steady drag at `speed` pixels per second for 200 ms, a sample every 10 ms, let go at its end,
// which is returned.
std::int64_t Fling(TFlywheel& wheel, std::int64_t speed, std::int64_t mass) {
    wheel.SetMass(mass);
    wheel.Press(kStart, 0);
    std::int64_t t = kStart;
    for (int i = 1; i < 20; ++i) {
        t += 10 * kMs;
        wheel.Track(t, speed * (t - kStart) / kSecond);
    }
    t += 10 * kMs;
    wheel.Release(t, speed * (t - kStart) / kSecond);
    return t;
}

// The decay in floating point, and the time its speed falls to the rest speed.
double Reference(double speed, double mass, double seconds) {
    const double stop = mass * std::log(std::abs(speed) / TFlywheel::kRestSpeed);
    return speed * mass * (1 - std::exp(-std::min(seconds, stop) / mass));
}

struct Spin {
    std::int64_t speed;  // pixels per second
    std::int64_t mass;   // nanoseconds
};
const std::vector<Spin> kSpins = {{300, kSecond / 4},  {1000, kSecond},     {-2000, kSecond},
                                  {5000, 3 * kSecond}, {-700, kSecond / 2}, {20000, kSecond / 10}};

TEST(FlywheelTest, TravelFollowsTheExponentialDecayToItsStop) {
    for (const Spin spin : kSpins) {
        TFlywheel wheel;
        const std::int64_t release = Fling(wheel, spin.speed, spin.mass);
        const double mass = static_cast<double>(spin.mass) / kSecond;
        const double stop =
            mass * std::log(std::abs(static_cast<double>(spin.speed)) / TFlywheel::kRestSpeed);
        for (const double seconds : {0.0, 0.001, 0.016, 0.1, 0.25, 0.5, 1.0, 2.0, 4.0, 10.0, 60.0}) {
            const std::int64_t now = release + static_cast<std::int64_t>(seconds * kSecond);
            EXPECT_NEAR(static_cast<double>(wheel.TravelAt(now)),
                        Reference(static_cast<double>(spin.speed), mass, seconds), 1.0)
                << "speed " << spin.speed << ", mass " << mass << " s, " << seconds << " s after release";
            // The stop is found on the integer decay; it may differ from the real one by a hair.
            if (std::abs(seconds - stop) > 0.001) {
                EXPECT_EQ(wheel.AtRest(now), seconds > stop)
                    << "speed " << spin.speed << ", mass " << mass << " s, " << seconds << " s after release";
            }
        }
    }
}

// Frame by frame the wheel never turns back, never speeds up beyond a pixel of rounding, moves no
// more than a pixel or two in its last frame, and goes no further than speed × mass.
TEST(FlywheelTest, SlowsSmoothlyAndStopsWithinItsReach) {
    for (const Spin spin : kSpins) {
        TFlywheel wheel;
        const std::int64_t release = Fling(wheel, spin.speed, spin.mass);
        const std::int64_t frame = kSecond / 60;
        std::int64_t last = 0, lastStep = std::abs(spin.speed) * frame / kSecond + 1;
        std::int64_t now = release;
        int frames = 0;
        while (!wheel.AtRest(now)) {
            now += frame;
            const std::int64_t travel = wheel.TravelAt(now);
            const std::int64_t step = (travel - last) * (spin.speed < 0 ? -1 : 1);
            ASSERT_GE(step, 0) << "speed " << spin.speed << ", frame " << frames;
            ASSERT_LE(step, lastStep + 1) << "speed " << spin.speed << ", frame " << frames;
            if (wheel.AtRest(now)) {
                EXPECT_LE(step, 2) << "speed " << spin.speed;
            }
            last = travel;
            lastStep = step;
            ASSERT_LT(++frames, 10000);
        }
        EXPECT_LE(std::abs(last), std::abs(spin.speed) * spin.mass / kSecond) << "speed " << spin.speed;
        EXPECT_EQ(wheel.TravelAt(now + 100 * kSecond), last) << "speed " << spin.speed;
    }
}

TEST(FlywheelTest, NoMassOrTooSlowADragLeavesTheWheelStill) {
    struct Case {
        const char* what;
        std::int64_t speed, mass;
    };
    for (const Case c : {Case{"no mass", 5000, 0}, Case{"a crawl", TFlywheel::kRestSpeed - 10, kSecond},
                         Case{"no drag", 0, kSecond}}) {
        TFlywheel wheel;
        const std::int64_t release = Fling(wheel, c.speed, c.mass);
        for (const std::int64_t later : {std::int64_t{0}, 16 * kMs, kSecond, 100 * kSecond}) {
            EXPECT_EQ(wheel.TravelAt(release + later), 0) << c.what;
            EXPECT_TRUE(wheel.AtRest(release + later)) << c.what;
        }
    }
}

// Only the last moments of the drag count: a pause as long as the measuring window before letting
// go stops the wheel, half of it halves the speed.
TEST(FlywheelTest, APauseBeforeTheReleaseTakesTheSpeedAway) {
    for (const std::int64_t pause : {std::int64_t{0}, TFlywheel::kSpeedWindow / 2, TFlywheel::kSpeedWindow,
                                     3 * TFlywheel::kSpeedWindow}) {
        for (const bool stillSamples : {false, true}) {
            TFlywheel wheel;
            wheel.SetMass(kSecond);
            wheel.Press(0, 0);
            for (std::int64_t t = 10 * kMs; t <= 300 * kMs; t += 10 * kMs) wheel.Track(t, t * 2000 / kSecond);
            const std::int64_t stopped = 300 * kMs, position = 600;
            if (stillSamples)
                for (std::int64_t t = stopped + 8 * kMs; t < stopped + pause; t += 8 * kMs)
                    wheel.Track(t, position);
            const std::int64_t release = stopped + pause;
            const bool spins = wheel.Release(release, position);
            const double left = 1 - std::min(1.0, static_cast<double>(pause) / TFlywheel::kSpeedWindow);
            EXPECT_EQ(spins, left > 0) << "pause " << pause / kMs << " ms";
            EXPECT_NEAR(static_cast<double>(wheel.TravelAt(release + 60 * kSecond)),
                        left > 0 ? Reference(2000 * left, 1.0, 60) : 0.0, 1.0)
                << "pause " << pause / kMs << " ms";
        }
    }
}

// A pointer that reports more often than the flywheel keeps samples for is measured over its latest
// ones: a steady drag leaves at its speed all the same.
TEST(FlywheelTest, APointerReportingEveryHalfMillisecondLeavesAtTheDragsSpeed) {
    constexpr std::int64_t kSpeed = 2000;  // a pixel each half millisecond
    TFlywheel measured;
    const std::int64_t measuredRelease = Fling(measured, kSpeed, kSecond);

    TFlywheel fast;
    fast.SetMass(kSecond);
    fast.Press(kStart, 0);
    std::int64_t t = kStart, position = 0;
    for (int i = 1; i < 1000; ++i) fast.Track(t += kMs / 2, ++position);
    const std::int64_t release = t + kMs / 2;
    ASSERT_TRUE(fast.Release(release, position + 1));
    for (const std::int64_t after : {16 * kMs, 333 * kMs, 60 * kSecond})
        EXPECT_EQ(fast.TravelAt(release + after), measured.TravelAt(measuredRelease + after))
            << after / kMs << " ms after release";
}

TEST(FlywheelTest, APressOrAStopEndsTheSpinAtOnce) {
    TFlywheel wheel;
    const std::int64_t release = Fling(wheel, 3000, kSecond);
    const std::int64_t caught = release + 300 * kMs;
    const std::int64_t there = wheel.TravelAt(caught);
    ASSERT_GT(there, 0);
    ASSERT_FALSE(wheel.AtRest(caught));

    TFlywheel stopped = wheel;
    stopped.Stop(caught);
    EXPECT_TRUE(stopped.AtRest(caught));
    EXPECT_EQ(stopped.TravelAt(caught + kSecond), there);

    wheel.Press(caught, 40);
    EXPECT_TRUE(wheel.AtRest(caught));
    EXPECT_EQ(wheel.TravelAt(caught + kSecond), 0);
    // The new drag starts from scratch: it is measured from the press, not from the spin before.
    const std::int64_t release2 = caught + 50 * kMs;
    wheel.Track(caught + 25 * kMs, 40);
    EXPECT_FALSE(wheel.Release(release2, 40));
}

// A mass is held to its range, and the fastest, heaviest spin stays inside the integer arithmetic
// (the sanitizer build checks every product).
TEST(FlywheelTest, TheExtremesStayInRange) {
    TFlywheel wheel;
    wheel.SetMass(-1);
    EXPECT_EQ(wheel.Mass(), 0);
    wheel.SetMass(TFlywheel::kMaxMass * 10);
    EXPECT_EQ(wheel.Mass(), TFlywheel::kMaxMass);

    wheel.Press(0, 0);
    ASSERT_TRUE(wheel.Release(kMs, 1'000'000));  // far faster than a hand: held to kMaxSpeed
    const double mass = static_cast<double>(TFlywheel::kMaxMass) / kSecond;
    std::int64_t last = 0;
    for (std::int64_t seconds = 1; seconds <= 2000; seconds += 7) {
        const std::int64_t travel = wheel.TravelAt(kMs + seconds * kSecond);
        ASSERT_GE(travel, last);
        // A pixel in a million: the decay runs straight between its samples.
        const double reach = TFlywheel::kMaxSpeed * mass;
        EXPECT_NEAR(static_cast<double>(travel),
                    Reference(TFlywheel::kMaxSpeed, mass, static_cast<double>(seconds)), 1 + reach / 1e6);
        last = travel;
    }
    EXPECT_TRUE(wheel.AtRest(kMs + 2000 * kSecond));
}

// The same drag gives the same pixels on every processor: these were taken on x86-64 and are checked
// by the arm64, armhf and i386 builds too.
TEST(FlywheelTest, EveryTargetTurnsTheSamePixels) {
    struct Case {
        std::int64_t speed, mass, after;
        std::int64_t travel;
    };
    const std::vector<Case> cases = {
        {1000, kSecond, 16'666'667, 17},
        {1000, kSecond, 333 * kMs, 283},
        {-2500, kSecond / 3, 123'456'789, -258},
        {7300, 2 * kSecond, 1500 * kMs, 7703},
        {7300, 2 * kSecond, 60 * kSecond, 14480},
        {150, kSecond / 2, 77 * kMs, 11},
        {99000, 37 * kSecond, 29 * kSecond, 1990200},
    };
    for (const Case c : cases) {
        TFlywheel wheel;
        const std::int64_t release = Fling(wheel, c.speed, c.mass);
        EXPECT_EQ(wheel.TravelAt(release + c.after), c.travel)
            << "speed " << c.speed << ", mass " << c.mass << ", after " << c.after;
    }
}

}  // namespace
