// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

namespace ClassLib {

/// One row of an ellipse's ring, from the left side of the ellipse's box. The row's right half
/// mirrors its left: the ring also covers columns w − 1 − inner to w − 1 − outer, and the pixels
/// between the two pieces lie inside the ellipse.
struct TRingRow {
    long long outer;  ///< The ring's first column.
    long long inner;  ///< Its last column before the inside.
};

/// The ring of the ellipse inscribed in a w × h box. A pixel belongs to the ellipse when its centre
/// lies inside the ellipse of semi-axes w/2 and h/2; the middle row(s) span the box and every row
/// keeps its centre pixel(s), so the ring touches all four sides, and each row's ring reaches inwards
/// to one past the next row out, so it is one pixel thick and 8-connected. Rows u and h − 1 − u are
/// alike, so rows are asked for from the top down to the middle one, (h − 1) / 2.
class TEllipseRing {
  public:
    /// The ring of the ellipse inscribed in a box of the size.
    TEllipseRing(long long width, long long height);

    /// Row u, counted from the top, at most the middle row.
    TRingRow Row(long long u) const;
    /// Every row from the top to the middle, each edge worked out once.
    std::vector<TRingRow> Rows() const;

  private:
    // The rightmost pixel centre of row u, in doubled units from the box's centre.
    long long EdgeOf(long long u) const;
    TRingRow RowBetween(long long u, long long edge, long long edgeOutside) const;

    long long w_, h_;
    long long minHalf_;  // the doubled distance of a row's centre pixel(s) from the centre
    double scale_;
    bool direct_;
};

}  // namespace ClassLib
