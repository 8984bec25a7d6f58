// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "controls/WheelArcs.h"

#include <algorithm>

#include "platform/pixels/ExtendedArithmetic.h"

namespace ClassLib {

std::int64_t WheelArc(std::int32_t c, std::int32_t j) {
    using Arithmetic::TExtended;
    double theta = 1.5707963267948966;
    if (j != c) {
        const std::int64_t d = std::int64_t{c} - j;
        const double s = static_cast<double>(Arithmetic::Sqrt(TExtended(std::int64_t{c} * c - d * d)));
        theta = static_cast<double>(Arithmetic::Atan(TExtended(s) / TExtended(d)));
        // Atan stays within a quarter turn either side of zero, so lines past the middle need half
        // a turn added.
        if (d < 0) theta = static_cast<double>(TExtended(theta) + Arithmetic::Pi());
    }
    return Arithmetic::RoundHalfEven(TExtended(c) * TExtended(theta));
}

const std::vector<std::int64_t>& TWheelArcs::For(std::int32_t length) {
    if (length != length_) {
        length_ = length;
        const std::int32_t c = length >> 1;
        arcs_.resize(static_cast<std::size_t>(std::max(length, 0)));
        for (std::int32_t j = 0; j < length; ++j) arcs_[static_cast<std::size_t>(j)] = WheelArc(c, j);
        ascending_ = std::all_of(arcs_.begin(), arcs_.end(), [](std::int64_t arc) { return arc >= 0; }) &&
                     std::is_sorted(arcs_.begin(), arcs_.end());
        firstLineAtArc_.clear();
        if (ascending_) {
            // Entry a becomes the first line whose arc is at least a; the last entry keeps length
            // as an end mark. Length 4 has arcs 0, 2, 3, 4 and gives 0, 1, 1, 2, 3, 4.
            firstLineAtArc_.assign(static_cast<std::size_t>(arcs_.empty() ? 0 : arcs_.back()) + 2, length);
            std::size_t arc = 0;
            for (std::int32_t j = 0; j < length; ++j)
                while (arc <= static_cast<std::size_t>(arcs_[static_cast<std::size_t>(j)]))
                    firstLineAtArc_[arc++] = j;
        }
    }
    return arcs_;
}

}  // namespace ClassLib
