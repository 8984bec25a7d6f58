#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "controls/WheelArcs.h"

namespace {

using Runs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The runs as the definition gives them: each maximal run of lines whose arc + offset leaves a
// remainder below notchwidth, the remainder taking the dividend's sign.
Runs RunsByDefinition(std::int32_t length, std::int32_t from, std::int32_t to, std::int32_t offset,
                      std::int32_t notchwidth, std::int32_t period) {
    Runs runs;
    for (std::int32_t line = from; line < to; ++line) {
        if ((WheelArc(length >> 1, line) + offset) % period >= notchwidth) continue;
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
    for (const std::int32_t length : {1, 2, 30, 100, 101, 403})
        for (const auto& [from, to] :
             {std::pair{0, length}, std::pair{2, length - 2}, std::pair{length - 1, 1}})
            for (const std::int32_t offset : {0, 1, 7, 109, 1000, -1, -37})
                for (const Notch notch : {Notch{5, 10}, Notch{3, 7}, Notch{0, 4}, Notch{4, 4}, Notch{9, 4},
                                          Notch{1, 1}, Notch{255, 510}}) {
                    Runs runs;
                    arcs.ForEachRib(
                        length, from, to, offset, notch.width, notch.period,
                        [&](std::int32_t first, std::int32_t last) { runs.emplace_back(first, last); });
                    EXPECT_EQ(runs, RunsByDefinition(length, from, to, offset, notch.width, notch.period))
                        << "length " << length << ", lines " << from << " to " << to << ", offset " << offset
                        << ", notch " << notch.width << " of " << notch.period;
                }
}

}  // namespace
