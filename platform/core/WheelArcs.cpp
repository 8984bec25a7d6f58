// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/core/WheelArcs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/SharedCache.h"
#include "platform/pixels/ExtendedArithmetic.h"

namespace ClassLib {

namespace {

using Arithmetic::TExtended;

// The arc of a line whose arctangent, kept in a double, is `angle`; past the centre (d < 0) the angle
// turns into the second quadrant. The arc never falls as the angle grows.
std::int64_t ArcAtAngle(std::int32_t c, std::int64_t d, double angle) {
    const double theta = d < 0 ? static_cast<double>(TExtended(angle) + Arithmetic::Pi()) : angle;
    return Arithmetic::RoundHalfEven(TExtended(c) * TExtended(theta));
}

#if QUOR_EXTENDED_IS_PORTABLE
// The portable arctangent is dear. The double one lands within a unit or two in the last place of the
// angle that the extended one rounds to, and the arc depends on the angle only where c × θ is near a
// half; so when the angles some units either side give the same arc, that is the arc.
std::optional<std::int64_t> ArcFromNearbyAngles(std::int32_t c, std::int64_t d, const TExtended& quotient) {
    constexpr int kUnits = 8;
    double low = std::atan(static_cast<double>(quotient));
    double high = low;
    for (int unit = 0; unit < kUnits; ++unit) {
        low = std::nextafter(low, -HUGE_VAL);
        high = std::nextafter(high, HUGE_VAL);
    }
    const std::int64_t arc = ArcAtAngle(c, d, low);
    if (arc == ArcAtAngle(c, d, high)) return arc;
    return std::nullopt;
}
#endif

}  // namespace

std::int64_t WheelArc(std::int32_t c, std::int32_t j) {
    if (j == c) return ArcAtAngle(c, 0, 1.5707963267948966);
    const std::int64_t d = std::int64_t{c} - j;
    const double s = static_cast<double>(Arithmetic::Sqrt(TExtended(std::int64_t{c} * c - d * d)));
    const TExtended quotient = TExtended(s) / TExtended(d);
#if QUOR_EXTENDED_IS_PORTABLE
    if (const std::optional<std::int64_t> arc = ArcFromNearbyAngles(c, d, quotient)) return *arc;
#endif
    return ArcAtAngle(c, d, static_cast<double>(Arithmetic::Atan(quotient)));
}

const std::vector<std::int64_t>& TWheelArcs::LineArcs(std::int32_t length) {
    if (length != length_ || !table_) {
        // Never destroyed, so that a wheel that outlives the statics may still let its table go.
        static auto& tables = *new TSharedCache<std::int32_t, TTable>;
        table_ = tables.Get(length, [length](TTable& table) { Fill(table, length); });
        length_ = length;
    }
    return table_->arcs;
}

void TWheelArcs::Fill(TTable& table, std::int32_t length) {
    const std::int32_t c = length >> 1;
    std::vector<std::int64_t>& arcs = table.arcs;
    arcs.resize(static_cast<std::size_t>(std::max(length, 0)));
    for (std::int32_t j = 0; j < length; ++j) arcs[static_cast<std::size_t>(j)] = WheelArc(c, j);
    table.ascending = std::all_of(arcs.begin(), arcs.end(), [](std::int64_t arc) { return arc >= 0; }) &&
                      std::is_sorted(arcs.begin(), arcs.end());
    if (table.ascending) {
        table.firstLineAtArc.assign(static_cast<std::size_t>(arcs.empty() ? 0 : arcs.back()) + 2, length);
        std::size_t arc = 0;
        for (std::int32_t j = 0; j < length; ++j)
            while (arc <= static_cast<std::size_t>(arcs[static_cast<std::size_t>(j)]))
                table.firstLineAtArc[arc++] = j;
    }
}

}  // namespace ClassLib
