// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/pixels/EllipseRing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/pixels/WideInt.h"

namespace ClassLib {

namespace {

// A box's sides reach 2³² − 1, and the chord test multiplies four such lengths together.
using TWide = TWideUInt;

std::uint64_t IntegerSqrt(std::uint64_t n) {
    std::uint64_t root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    while (root > 0 && static_cast<TWide>(root) * root > n) --root;
    while (static_cast<TWide>(root + 1) * (root + 1) <= n) ++root;
    return root;
}

// Below this size on both axes every product in the chord test fits in 64 bits.
constexpr long long kDirectLimit = 1 << 15;

}  // namespace

TEllipseRing::TEllipseRing(long long width, long long height)
    : w_(width),
      h_(height),
      minHalf_(width % 2 == 0 ? 1 : 0),
      scale_(static_cast<double>(width) / static_cast<double>(height)),
      direct_(width < kDirectLimit && height < kDirectLimit) {}

long long TEllipseRing::EdgeOf(long long u) const {
    // Doubled coordinates about the box's centre make the centre and every pixel centre whole
    // numbers whether the sides are odd or even: a pixel belongs when (2X)²h² + (2Y)²w² ≤ w²h².
    const long long a = h_ - 1 - 2 * u;
    if (a <= 1) return w_ - 1;  // the middle row spans the box, so the ring touches both sides
    // The chord's half-width: the largest whole t with t²h² ≤ w²(h² − a²).
    long long t = 0;
    if (direct_) {
        const long long budget = w_ * w_ * (h_ * h_ - a * a);
        // A floating estimate, made exact in integers.
        t = static_cast<long long>(std::sqrt(static_cast<double>(h_ * h_ - a * a)) * scale_);
        while (t > 0 && (t * h_) * (t * h_) > budget) --t;
        while (((t + 1) * h_) * ((t + 1) * h_) <= budget) ++t;
    } else {
        const TWide hh = static_cast<TWide>(h_) * static_cast<TWide>(h_);
        const TWide budget =
            static_cast<TWide>(w_) * static_cast<TWide>(w_) * (hh - static_cast<TWide>(a) * a);
        t = static_cast<long long>(IntegerSqrt(static_cast<std::uint64_t>(budget / hh)));
    }
    if ((t - minHalf_) % 2 != 0) --t;  // stay on a pixel centre
    return std::max(t, minHalf_);  // every row keeps its centre pixels, so the ring touches top and bottom
}

TRingRow TEllipseRing::RowBetween(long long u, long long edge, long long edgeOutside) const {
    // The ring reaches inwards until it meets the next row out, keeping it 8-connected.
    const long long inner = u > 0 ? std::min(edge, edgeOutside + 2) : minHalf_;
    // Doubled X to pixel column: x = (twiceX + w − 1) / 2 from the box's left side.
    return TRingRow{(w_ - 1 - edge) / 2, (w_ - 1 - inner) / 2};
}

TRingRow TEllipseRing::Row(long long u) const {
    return RowBetween(u, EdgeOf(u), u > 0 ? EdgeOf(u - 1) : 0);
}

std::vector<TRingRow> TEllipseRing::Rows() const {
    std::vector<TRingRow> rows;
    const long long middle = (h_ - 1) / 2;
    rows.reserve(static_cast<std::size_t>(middle) + 1);
    long long edgeOutside = 0;
    for (long long u = 0; u <= middle; ++u) {
        const long long edge = EdgeOf(u);
        rows.push_back(RowBetween(u, edge, edgeOutside));
        edgeOutside = edge;
    }
    return rows;
}

}  // namespace ClassLib
