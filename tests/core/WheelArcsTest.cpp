// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/WheelArcs.h"

using namespace ClassLib;

namespace {

using Runs = std::vector<std::pair<std::int32_t, std::int32_t>>;

std::vector<std::int64_t> ArcsOf(std::int32_t length) {
    std::vector<std::int64_t> arcs;
    for (std::int32_t line = 0; line < length; ++line) arcs.push_back(WheelArc(length >> 1, line));
    return arcs;
}

// The runs as the definition gives them: each maximal run of lines whose arc + offset leaves a
// remainder below notchwidth, the remainder taking the dividend's sign.
Runs RunsByDefinition(const std::vector<std::int64_t>& arcs, std::int32_t from, std::int32_t to,
                      std::int32_t offset, std::int32_t notchwidth, std::int32_t period) {
    Runs runs;
    for (std::int32_t line = from; line < to; ++line) {
        if ((arcs[static_cast<std::size_t>(line)] + offset) % period >= notchwidth) continue;
        if (!runs.empty() && runs.back().second == line)
            runs.back().second = line + 1;
        else
            runs.emplace_back(line, line + 1);
    }
    return runs;
}

TEST(WheelArcsTest, RibRunsMatchTheDefinitionLineByLine) {
    struct Notch {
        std::int32_t width, period;
    };
    TWheelArcs arcs;  // one object throughout, as a wheel keeps one while its look changes
    // The long wheels' arcs pass the 16-bit range.
    for (const std::int32_t length : {1, 2, 30, 100, 101, 403, 20862, 65536}) {
        const std::vector<std::int64_t> defined = ArcsOf(length);
        for (const auto& [from, to] :
             {std::pair{0, length}, std::pair{2, length - 2}, std::pair{length - 1, 1}})
            for (const std::int32_t offset : {0, 1, 7, 109, 1000, -1, -37})
                for (const Notch notch : {Notch{5, 10}, Notch{3, 7}, Notch{0, 4}, Notch{4, 4}, Notch{9, 4},
                                          Notch{1, 1}, Notch{255, 510}}) {
                    Runs runs;
                    arcs.ForEachRib(
                        length, from, to, offset, notch.width, notch.period,
                        [&](std::int32_t first, std::int32_t last) { runs.emplace_back(first, last); });
                    EXPECT_EQ(runs, RunsByDefinition(defined, from, to, offset, notch.width, notch.period))
                        << "length " << length << ", lines " << from << " to " << to << ", offset " << offset
                        << ", notch " << notch.width << " of " << notch.period;
                }
    }
}

// No remainder is taken by a period below 1: such a wheel has no ribs, whatever its notch.
TEST(WheelArcsTest, APeriodBelowOneHasNoRibs) {
    TWheelArcs arcs;
    for (const std::int32_t period : {0, -1, -10})
        for (const std::int32_t offset : {0, 5, -5}) {
            Runs runs;
            arcs.ForEachRib(100, 0, 100, offset, 4, period,
                            [&](std::int32_t first, std::int32_t last) { runs.emplace_back(first, last); });
            EXPECT_TRUE(runs.empty()) << "period " << period << ", offset " << offset;
        }
}

// Each line's arc is c × θ with cos θ = (c − j) / c; the double arccosine, accurate to far less than
// a pixel here, gives it apart from the extended arithmetic the table rounds.
TEST(WheelArcsTest, ArcsOfLongWheelsFollowTheSurface) {
    TWheelArcs arcs;
    for (const std::int32_t length : {20862, 40000, 65537, 200001}) {
        const std::int32_t c = length >> 1;
        const auto& table = arcs.LineArcs(length);
        ASSERT_EQ(table.size(), static_cast<std::size_t>(length));
        for (std::int32_t j = 0; j < length; ++j) {
            const double surface = c * std::acos(static_cast<double>(c - j) / c);
            ASSERT_LE(std::abs(static_cast<double>(table[static_cast<std::size_t>(j)]) - surface), 1.0)
                << "length " << length << ", line " << j;
        }
        EXPECT_TRUE(std::is_sorted(table.begin(), table.end())) << "length " << length;
    }
    // The longest wheel a bitmap can hold: its far arcs pass the 32-bit range too.
    constexpr std::int32_t c = (1 << 30) - 1;
    for (const std::int32_t j : {0, 1, c - 1, c, c + 1, 2 * c - 1, 2 * c}) {
        const double surface = c * std::acos(static_cast<double>(c - j) / c);
        EXPECT_LE(std::abs(static_cast<double>(WheelArc(c, j)) - surface), 1.0) << "line " << j;
    }
}

// Arcs depend on the length alone, so wheels of one length share one table.
TEST(WheelArcsTest, WheelsOfOneLengthShareTheirArcs) {
    TWheelArcs first;
    TWheelArcs second;
    const std::vector<std::int64_t>& shared = first.LineArcs(120);
    EXPECT_EQ(&second.LineArcs(120), &shared);
    EXPECT_NE(&second.LineArcs(121), &shared);
    EXPECT_EQ(shared, ArcsOf(120));
}

}  // namespace
