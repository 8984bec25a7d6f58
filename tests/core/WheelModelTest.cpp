// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WheelModel.h"

using namespace ClassLib;

namespace {

constexpr std::int64_t kMs = 1'000'000;

// A range, given as integers or as reals, with values and the steps they lie on; each step's first
// value is `firsts`.
struct GridCase {
    const char* name;
    bool integral;
    double from, to, step;
    std::int64_t steps;
    std::vector<double> values;
    std::vector<std::int64_t> stepsOf;
    std::vector<double> firsts;
};

const GridCase kGridCases[] = {
    // The last step ends on the maximum even when the span is no whole number of steps.
    {"whole steps of 3",
     true,
     -5,
     5,
     3,
     4,
     {-9, -5, -3, -2, 3, 4, 5, 9},
     {0, 0, 0, 1, 2, 3, 4, 4},
     {-5, -5, -5, -2, 1, 4, 5, 5}},
    {"a step below 1 counts as 1", true, 0, 3, 0, 3, {0, 1, 3}, {0, 1, 3}, {0, 1, 3}},
    {"the widest integer range",
     true,
     std::numeric_limits<std::int32_t>::min(),
     std::numeric_limits<std::int32_t>::max(),
     1,
     4294967295,
     {-1, 0, 2147483646},
     {2147483647, 2147483648, 4294967294},
     {-1, 0, 2147483646}},
    {"real steps",
     false,
     0,
     1,
     0.25,
     4,
     {0, 0.3, 0.75, 0.999, 1, 2},
     {0, 1, 3, 3, 4, 4},
     {0, 0.25, 0.75, 0.75, 1, 1}},
    // A value a rounding error short of a step's first is on that step.
    {"a rounding error short", false, 0, 1, 0.1, 10, {0.30000000000000004, 0.7 - 1e-12}, {3, 7}, {0.3, 0.7}},
    {"from above to",
     false,
     20,
     -20,
     2,
     20,
     {20, 15, -19, -20, -25},
     {0, 2, 19, 20, 20},
     {20, 16, -18, -20, -20}},
    {"no number is the start", false, 0, 10, 1, 10, {std::numeric_limits<double>::quiet_NaN()}, {0}, {0}},
    // No more steps than travel counts: 2³², each of 10¹² / 2³² here.
    {"a step too small for travel", false, 0, 1e12, 1e-9, 4294967296, {5e11}, {2147483648}, {5e11}},
};

class WheelModelGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(WheelModelGridTest, ValuesLieOnStepsAndEachStepStartsOnItsFirstValue) {
    const GridCase& c = GetParam();
    TWheelModel model;
    if (c.integral)
        model.SetIntegerRange(static_cast<std::int64_t>(c.from), static_cast<std::int64_t>(c.to),
                              static_cast<std::int64_t>(c.step));
    else
        model.SetRealRange(c.from, c.to, c.step);
    EXPECT_EQ(model.Steps(), c.steps);
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        EXPECT_EQ(model.StepOf(c.values[i]), c.stepsOf[i]) << c.values[i];
        EXPECT_DOUBLE_EQ(model.ValueOfStep(model.StepOf(c.values[i])), c.firsts[i]) << c.values[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, WheelModelGridTest, ::testing::ValuesIn(kGridCases),
                         [](const ::testing::TestParamInfo<GridCase>& tested) {
                             std::string name = tested.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Whatever changes the grid, the value stays (held to the range) and the ribs come to rest on the
// first pixel of its step, so that the next drag starts from a place a value has.
TEST(WheelModelTest, AChangeOfTheGridKeepsTheValueAndRestsTheRibsOnItsStep) {
    TWheelModel model;
    model.SetPixelsPerStep(10);
    model.SetRealRange(-20, 20, 1);
    model.SetValue(0);
    model.SetRealRange(-20, 20, 2);
    EXPECT_EQ(model.Travel().Offset(), 100);
    model.SetPixelsPerStep(5);
    EXPECT_EQ(model.Value(), 0);
    EXPECT_EQ(model.Travel().Offset(), 50);
    // 17 pixels further: three whole steps of 2.
    EXPECT_EQ(model.TurnBy(17), 6);

    // A drag's pixels within the step stay while the value is on it; a new grid forgets the laps.
    model.SetWrapping(true);
    model.SetValue(0);
    model.TurnBy(3);
    model.SetValue(1);
    EXPECT_EQ(model.Travel().Offset(), 53);
    model.TurnToStep(25);
    EXPECT_EQ(model.Travel().Turned(), 4 * 5 + 21 * 5);
    model.SetValue(-18);
    model.SetPixelsPerStep(4);
    EXPECT_EQ(model.Travel().Turned(), 4);
    model.SetRealRange(-10, 10, 2);
    EXPECT_EQ(model.Travel().Offset(), 0);
}

// Ends that are no number, infinite or as far apart as doubles go still make a wheel whose value,
// set and turned, is a number within its ends (under the sanitizers: with no undefined conversion).
TEST(WheelModelTest, EndsOfNoNumberOrOfNoBoundKeepEveryValueANumber) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kMost = std::numeric_limits<double>::max();
    const std::pair<double, double> ends[] = {
        {kNaN, 10}, {0, kNaN}, {-kInfinity, kInfinity}, {-kMost, kMost}};
    for (const auto& [from, to] : ends) {
        SCOPED_TRACE(::testing::Message() << from << " to " << to);
        TWheelModel model;
        model.SetPixelsPerStep(10);
        model.SetRealRange(from, to, 1);
        model.SetValue(5);
        const double readFrom = std::isnan(from) ? 0.0 : from;
        const double readTo = std::isnan(to) ? 0.0 : to;
        for (const double value : {model.Value(), model.TurnBy(25), model.TurnBy(-60)}) {
            EXPECT_TRUE(std::isfinite(value));
            EXPECT_GE(value, std::min(readFrom, readTo));
            EXPECT_LE(value, std::max(readFrom, readTo));
        }
    }
}

// The ribs roll under the pointer whichever way it turns the wheel: up or right towards `to`, the
// other way reversed; the face counts a horizontal wheel from its far end. A mirrored layout turns
// only a horizontal wheel round.
TEST(WheelModelTest, TravelAndTheFaceFollowTheDirection) {
    struct Case {
        bool horizontal, reversed, mirrored;
        std::int64_t dx, dy, travel, face;
    };
    const Case cases[] = {
        {false, false, false, 5, -7, 7, 27}, {false, true, false, 5, -7, -7, 30},
        {true, false, false, 5, -7, 5, 18},  {true, true, false, 5, -7, -5, 15},
        {false, false, true, 5, -7, 7, 27},  {false, true, true, 5, -7, -7, 30},
        {true, false, true, 5, -7, -5, 15},  {true, true, true, 5, -7, 5, 18},
    };
    for (const Case& c : cases) {
        TWheelModel model;
        model.SetPixelsPerStep(4);
        model.SetIntegerRange(0, 10, 1);
        model.SetValue(5);
        model.SetDirection(c.horizontal, c.reversed, c.mirrored);
        const std::int64_t travel = model.TravelOf(c.dx, c.dy);
        EXPECT_EQ(travel, c.travel) << c.horizontal << c.reversed << c.mirrored;
        model.TurnBy(travel);
        EXPECT_EQ(model.FaceOffset(), c.face) << c.horizontal << c.reversed << c.mirrored;
    }
}

// Left and Right swap only on a mirrored horizontal wheel; Up and Down never do.
TEST(WheelModelTest, ArrowsStepAsTheLayoutReads) {
    const TWheelKey up = TWheelKey::StepUp, down = TWheelKey::StepDown;
    struct Case {
        bool horizontal, mirrored;
        TWheelKey left, right;
    };
    for (const Case& c : {Case{false, false, down, up}, Case{false, true, down, up},
                          Case{true, false, down, up}, Case{true, true, up, down}}) {
        TWheelModel model;
        model.SetDirection(c.horizontal, false, c.mirrored);
        EXPECT_EQ(model.StepKeyOf(TArrowKey::Left), c.left) << c.horizontal << c.mirrored;
        EXPECT_EQ(model.StepKeyOf(TArrowKey::Right), c.right) << c.horizontal << c.mirrored;
        EXPECT_EQ(model.StepKeyOf(TArrowKey::Up), up);
        EXPECT_EQ(model.StepKeyOf(TArrowKey::Down), down);
    }
}

TEST(WheelModelTest, KeysAskForAStepAPageOrAnEnd) {
    struct Case {
        TWheelKey key;
        std::int64_t step, target;
    };
    for (const Case& c :
         {Case{TWheelKey::StepUp, 4, 5}, Case{TWheelKey::StepDown, 0, -1}, Case{TWheelKey::PageUp, 4, 7},
          Case{TWheelKey::PageDown, 4, 1}, Case{TWheelKey::Home, 4, 0}, Case{TWheelKey::End, 4, 20}})
        EXPECT_EQ(TWheelModel::KeyTarget(c.key, c.step, 20, 3), c.target) << static_cast<int>(c.key);
    // Ten pages always cross the range.
    for (const auto& [steps, page] : {std::pair{0, 1}, {9, 1}, {10, 1}, {11, 2}, {20, 2}, {101, 11}})
        EXPECT_EQ(TWheelModel::TenthOf(steps), page) << steps;
}

// A scroll left over past an end that holds is dropped, so that turning back moves the wheel at once;
// a wrapping wheel keeps it, since it goes on from the other end.
TEST(WheelModelTest, ScrollLeftOverPastAHoldingEndIsDropped) {
    for (const bool wrapping : {false, true}) {
        TWheelModel model;
        model.SetIntegerRange(0, 5, 1);
        model.SetWrapping(wrapping);
        model.SetValue(5);
        EXPECT_EQ(model.ScrollSteps(60, 1), 0);
        model.DropScrollAtEnd();
        EXPECT_EQ(model.ScrollSteps(-60, 1), 0);
        EXPECT_EQ(model.ScrollSteps(-60, 1), wrapping ? 0 : -1) << wrapping;
    }
}

// Let go, the wheel springs back to the rest value's step, showing the rest value on it, or spins on
// its flywheel until an end that holds stops it.
TEST(WheelModelTest, TheReleaseHandsTheWheelToTheSpringOrTheFlywheel) {
    TWheelModel model;
    model.SetPixelsPerStep(10);
    model.SetIntegerRange(0, 100, 5);
    model.SetValue(50);
    std::int64_t now = 1000 * kMs;
    model.Press(now);
    for (int i = 0; i < 5; ++i) {
        model.Drag(now += 10 * kMs, 10);
        model.TurnBy(10);
    }
    ASSERT_EQ(model.Release(now, 1.0, true, 33, 75), TWheelMotion::Kind::Spring);
    double value = 75;
    while (!model.AtRest(now)) {
        const double shown = model.Return(now += 16 * kMs);
        EXPECT_LE(shown, value);
        EXPECT_GE(shown, 33);
        value = shown;
    }
    EXPECT_EQ(value, 33);
    EXPECT_EQ(model.Travel().Offset(), 60);

    model.Press(now);
    for (int i = 0; i < 5; ++i) {
        model.Drag(now += 10 * kMs, 10);
        model.TurnBy(10);
    }
    ASSERT_EQ(model.Release(now, 1.0, false, 0, 55), TWheelMotion::Kind::Flywheel);
    while (!model.AtRest(now)) model.Spin(now += 16 * kMs);
    EXPECT_EQ(model.Travel().Offset(), model.Travel().MaxOffset());
    EXPECT_EQ(TWheelModel::ClampMass(-1), 0);
    EXPECT_EQ(TWheelModel::ClampMass(1000), 100);
}

}  // namespace
