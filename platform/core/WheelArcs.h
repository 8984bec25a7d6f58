// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace ClassLib {

// The distance along the wheel's surface, from its first edge, of each row (or column) of a wheel
// whose axis is `length` pixels long: c = length / 2 is the radius, and row j sits at angle θ with
// cos θ = (c − j) / c, so its arc is c × θ. A wheel may be as long as a bitmap is wide, so the arc
// reaches π × 2³⁰ and is kept in 64 bits.
std::int64_t WheelArc(std::int32_t c, std::int32_t j);

// The arcs of every line of one wheel length, and where its ribs fall. Arcs depend on the length
// alone, so dragging, which only moves the offset added to them, never recomputes them, and wheels
// of one length share them.
class TWheelArcs {
  public:
    // Calls rib(first, last) for each run [first, last) of lines in [from, to) on which
    // (arc + offset) mod period < notchwidth, the remainder taking the dividend's sign. A period
    // below 1 has no ribs.
    template <typename Rib>
    void ForEachRib(std::int32_t length, std::int32_t from, std::int32_t to, std::int32_t offset,
                    std::int32_t notchwidth, std::int64_t period, Rib rib) {
        if (period <= 0) return;
        const std::vector<std::int64_t>& arcs = LineArcs(length);
        // Lines outside the wheel have no arc.
        from = std::clamp(from, 0, std::max(length, 0));
        to = std::clamp(to, from, std::max(length, 0));
        if (offset >= 0 && table_->ascending) {
            ForEachRibByArc(from, to, offset, notchwidth, period, rib);
            return;
        }
        // An offset below zero can leave a negative remainder, so each line is tested as defined.
        auto ribbed = [&](std::int32_t line) {
            return (arcs[static_cast<std::size_t>(line)] + offset) % period < notchwidth;
        };
        for (std::int32_t line = from; line < to;) {
            if (!ribbed(line)) {
                ++line;
                continue;
            }
            const std::int32_t first = line;
            while (line < to && ribbed(line)) ++line;
            rib(first, line);
        }
    }

    // The arc of each line of a wheel `length` lines long, worked out again only when the length
    // changes, and shared with every other wheel of that length.
    const std::vector<std::int64_t>& LineArcs(std::int32_t length);

  private:
    // Arcs that never fall and never go below zero put each rib on the lines whose arc + offset
    // lies in [k × period, k × period + notchwidth) for some k, so each rib is found from the
    // first line at each of its two arcs, without visiting the lines between.
    template <typename Rib>
    void ForEachRibByArc(std::int32_t from, std::int32_t to, std::int32_t offset, std::int32_t notchwidth,
                         std::int64_t period, Rib rib) {
        const std::vector<std::int64_t>& arcs = table_->arcs;
        const std::vector<std::int32_t>& firstLineAtArc = table_->firstLineAtArc;
        const std::int64_t lastArc = arcs.empty() ? 0 : arcs.back();
        auto firstLineAt = [&](std::int64_t arc) {
            return firstLineAtArc[static_cast<std::size_t>(std::clamp<std::int64_t>(arc, 0, lastArc + 1))];
        };
        // Ribs wider than their period overlap the next one; they are joined into one run.
        std::int32_t runFirst = 0;
        std::int32_t runLast = -1;
        for (std::int64_t k = offset / period; k <= (lastArc + offset) / period; ++k) {
            const std::int64_t ribArc = k * period - offset;
            const std::int32_t first = std::max(firstLineAt(ribArc), from);
            const std::int32_t last = std::min(firstLineAt(ribArc + notchwidth), to);
            if (first >= last) continue;
            if (first <= runLast) {
                runLast = std::max(runLast, last);
                continue;
            }
            if (runFirst < runLast) rib(runFirst, runLast);
            runFirst = first;
            runLast = last;
        }
        if (runFirst < runLast) rib(runFirst, runLast);
    }

    // A wheel length's arcs, shared by every wheel of that length.
    struct TTable {
        bool ascending = false;  // no arc below zero or below the one before it
        // The first line whose arc is at least a, for a from 0 to one past the last arc.
        std::vector<std::int32_t> firstLineAtArc;
        std::vector<std::int64_t> arcs;
    };
    static void Fill(TTable& table, std::int32_t length);

    std::int32_t length_ = -1;
    std::shared_ptr<const TTable> table_;
};

}  // namespace ClassLib
