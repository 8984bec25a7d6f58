// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/WheelTravel.h"

using namespace ClassLib;

namespace {

// A wheel of `steps` steps of `pixels` each, set on a step, moved by each of `moves` in turn; after
// each move it is on `offsets` and `stepsAfter`.
struct TravelCase {
    const char* name;
    std::int64_t steps;
    std::int32_t pixels;
    bool wrapping;
    std::int64_t startStep;
    std::vector<std::int64_t> moves;
    std::vector<std::int64_t> offsets;
    std::vector<std::int64_t> stepsAfter;
};

const TravelCase kTravelCases[] = {
    // The last step owns a whole step of travel: 0..(10+1)*4-1 = 0..43.
    {"held within", 10, 4, false, 0, {3, 1, 36, 3, 1, -44}, {3, 4, 40, 43, 43, 0}, {0, 1, 10, 10, 10, 0}},
    {"held below zero", 10, 4, false, 2, {-7, -5}, {1, 0}, {0, 0}},
    {"a step of one pixel", 5, 1, false, 5, {1, -1, -4}, {5, 4, 0}, {5, 4, 0}},
    // Wrapping: past the last pixel the travel goes on from the first and back.
    {"wraps forward", 10, 4, true, 10, {3, 1, 4}, {43, 0, 4}, {10, 0, 1}},
    {"wraps backward", 10, 4, true, 0, {-1, -4, -40}, {43, 39, 43}, {10, 9, 10}},
    {"wraps many turns", 2, 10, true, 0, {95, -95}, {5, 0}, {0, 0}},
    {"no steps, held", 0, 10, false, 0, {9, 1, -20}, {9, 9, 0}, {0, 0, 0}},
    {"the widest range",
     std::int64_t{1} << 32,
     1000,
     false,
     0,
     {INT64_C(4294967297000), -1000},
     {INT64_C(4294967296999), INT64_C(4294967295999)},
     {INT64_C(4294967296), INT64_C(4294967295)}},
};

TEST(WheelTravelTest, MovesHoldOrWrapAtTheEnds) {
    for (const TravelCase& c : kTravelCases) {
        SCOPED_TRACE(c.name);
        TWheelTravel travel;
        travel.SetRange(c.steps, c.pixels, c.wrapping);
        travel.SetStep(c.startStep);
        ASSERT_EQ(travel.Offset(), c.startStep * c.pixels);
        ASSERT_EQ(c.moves.size(), c.offsets.size());
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            travel.Move(c.moves[i]);
            EXPECT_EQ(travel.Offset(), c.offsets[i]) << "after move " << i;
            EXPECT_EQ(travel.Step(), c.stepsAfter[i]) << "after move " << i;
        }
    }
}

TEST(WheelTravelTest, SetStepPutsTheOffsetOnTheStepsFirstPixel) {
    struct Case {
        bool wrapping;
        std::int64_t step;
        std::int64_t offset;
    };
    const Case cases[] = {{false, 3, 21}, {false, 12, 70}, {false, -2, 0},
                          {true, 11, 0},  {true, -1, 70},  {true, 23, 7}};
    for (const Case& c : cases) {
        TWheelTravel travel;
        travel.SetRange(10, 7, c.wrapping);
        travel.Move(5);
        travel.SetStep(c.step);
        EXPECT_EQ(travel.Offset(), c.offset) << "step " << c.step << (c.wrapping ? " wrapping" : "");
    }
}

// A new range keeps the offset where it still lies within it, else holds or wraps it; a placed
// offset stays past the range until the next move.
TEST(WheelTravelTest, ANewRangeKeepsTheOffset) {
    TWheelTravel travel;
    travel.SetRange(10, 4, false);
    travel.SetStep(6);
    travel.Move(2);
    travel.SetRange(10, 9, false);
    EXPECT_EQ(travel.Offset(), 26);
    EXPECT_EQ(travel.MaxOffset(), 98);
    travel.SetRange(1, 9, false);
    EXPECT_EQ(travel.Offset(), 17);
    travel.SetRange(1, 0, false);
    EXPECT_EQ(travel.PixelsPerStep(), 1);
    EXPECT_EQ(travel.Offset(), 1);
    travel.SetRange(3, 5, true);
    travel.SetOffset(19);
    travel.SetRange(2, 5, true);
    EXPECT_EQ(travel.Offset(), 4);
    travel.SetRange(3, 5, false);
    travel.Place(200);
    EXPECT_EQ(travel.Step(), 40);
    travel.Move(-1);
    EXPECT_EQ(travel.Offset(), 19);
}

}  // namespace
