// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "app/CatsEye.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/pixels/Canvas.h"
#include "platform/pixels/EllipseRing.h"
#include "platform/pixels/ExtendedArithmetic.h"
#include "platform/pixels/PixelRuns.h"

using namespace ClassLib;

namespace {

using Arithmetic::TExtended;

// Where the red sector's edges lie for percentage p. The angle and the slope are kept in single
// precision because the pixels where the edges land depend on that rounding.
struct TSector {
    float slope;       // how far an edge moves sideways per row
    TExtended cosine;  // of the half-angle, which sets the row where the edges meet the circle
};

TSector SectorFor(std::uint8_t p) {
    // The half-angle, from straight down.
    const float angle = static_cast<float>(TExtended(p) * Arithmetic::Hundredth() * Arithmetic::Pi());
    // At a quarter turn the tangent is unbounded, so a steep stand-in is used instead of taking it.
    const float slope = p == 50 ? 10000.0f : static_cast<float>(Arithmetic::Tan(TExtended(angle)));
    return TSector{slope, Arithmetic::Cos(TExtended(angle))};
}

// Half the width of the disc of radius r's chord on the row d rows away from its centre row.
std::int64_t ChordHalf(std::int64_t r, std::int64_t d) {
    return Arithmetic::RoundHalfEven(Arithmetic::Sqrt(TExtended(r * r - d * d)));
}

// A disc far larger than any bitmap it is drawn on would keep a row for every pixel of its radius;
// such a disc has its chords worked out only on the rows drawn. A disc of no radius has none.
constexpr std::int64_t kMostKeptRadius = std::int64_t{1} << 16;

// The extended-precision tangent and cosine are the dearest steps of a drawing's arithmetic, and a
// percentage always gives the same sector, so each is worked out on its first use and kept. The
// chords depend only on the radius, and the eye is drawn again and again at one size, so they are
// worked out once and kept until the radius changes.
class TEyeArithmetic {
  public:
    const TSector& Sector(std::uint8_t p) {
        if (!knownSectors_[p]) {
            sectors_[p] = SectorFor(p);
            knownSectors_[p] = true;
        }
        return sectors_[p];
    }

    // Half the width of the disc's chord on the rows 0, 1, 2 … rows away from the centre row, up to
    // the radius, for a disc no larger than kMostKeptRadius; a larger one keeps none.
    const std::vector<std::int64_t>& ChordHalves(std::int64_t r) {
        if (r != halvesRadius_) {
            halves_.clear();
            if (r >= 0 && r <= kMostKeptRadius) {
                halves_.reserve(static_cast<std::size_t>(r) + 1);
                for (std::int64_t d = 0; d <= r; ++d) halves_.push_back(ChordHalf(r, d));
            }
            halvesRadius_ = r;
        }
        return halves_;
    }

  private:
    std::array<TSector, 256> sectors_{};
    std::bitset<256> knownSectors_;
    std::int64_t halvesRadius_ = -1;
    std::vector<std::int64_t> halves_;
};

// How one row of the disc is painted: its chord [r − half, r + half) in the outer colour, but for
// the columns [r − wedge, r + wedge) in the inner one when it crosses the sector's edges.
struct TRowPaint {
    bool crossesEdges;
    std::int64_t half;
    std::int64_t wedge;
    TColor outer;
    TColor inner;

    // The colour of the column x − r of the row's chord.
    TColor At(std::int64_t x) const { return x >= -wedge && x < wedge ? inner : outer; }
    bool operator==(const TRowPaint&) const = default;
};

// How the eye for percentage p paints each row of a disc of radius r. Rows from the top down to
// the centre or the split row, whichever comes first, are one white run and those past the other
// one red run; only the rows between them cross the sector's edges.
class TEyeRows {
  public:
    TEyeRows(std::int64_t r, std::uint8_t p, TEyeArithmetic& arithmetic)
        : r_(r),
          slope_(arithmetic.Sector(p).slope),
          split_(Arithmetic::RoundHalfEven((arithmetic.Sector(p).cosine + 1) * TExtended(r))),
          halves_(arithmetic.ChordHalves(r)) {}

    // A row past the disc, which an image taller than wide has.
    bool Misses(int y) const {
        const std::int64_t fromCentre = y - r_;
        return fromCentre > r_ || -fromCentre > r_;
    }

    // The rows that cross the sector's edges are those after the first and up to the last of these.
    std::int64_t FirstEdge() const { return std::min(split_, r_); }
    std::int64_t LastEdge() const { return std::max(split_, r_); }

    TRowPaint Row(int y) const {
        const std::int64_t fromCentre = y - r_;
        const std::int64_t d = fromCentre < 0 ? -fromCentre : fromCentre;
        const std::int64_t half =
            r_ <= kMostKeptRadius ? halves_[static_cast<std::size_t>(d)] : ChordHalf(r_, d);
        const bool belowSplit = y > split_;
        const bool belowCentre = y > r_;
        const TColor outer = belowSplit ? clRed : clWhite;
        const TColor inner = belowSplit ? clWhite : clRed;
        if (belowSplit == belowCentre) return TRowPaint{false, half, 0, outer, inner};
        // Near the split row the edges meet the circle up to a few pixels past the rounded chord;
        // the wedge stops at the chord, since whatever lands outside the outline is never repainted.
        // Past a full turn (p over 100) the edges cross and the wedge is empty: a reversed run would
        // paint its first pixel one past the chord, and at the widest row past the image.
        const std::int64_t edge = RoundProductHalfEven(fromCentre, slope_);
        return TRowPaint{true, half, std::clamp(edge, std::int64_t{0}, half), outer, inner};
    }

  private:
    std::int64_t r_;
    float slope_;
    std::int64_t split_;
    const std::vector<std::int64_t>& halves_;
};

void DrawFullEye(TCanvas& canvas, int imageWidth, int imageHeight, std::uint8_t p,
                 TEyeArithmetic& arithmetic) {
    // Wide working values: an image of any size fits, so no row ever aborts the drawing.
    const std::int64_t r = imageWidth >> 1;
    const TEyeRows rows(r, p, arithmetic);
    // Rows further below the bitmap than the pen is wide paint nothing on it.
    const std::int64_t lastReaching =
        static_cast<std::int64_t>(canvas.Bitmap().Height()) + std::max(canvas.Pen.Width, 1);
    for (int y = static_cast<int>(std::min<std::int64_t>(imageHeight, lastReaching)) - 1; y >= 0; --y) {
        if (rows.Misses(y)) continue;
        const TRowPaint row = rows.Row(y);

        auto drawSpan = [&](std::int64_t from, std::int64_t to, TColor colour) {
            canvas.Pen.Color = colour;
            canvas.MoveTo(static_cast<int>(r + from), y);
            canvas.LineTo(static_cast<int>(r + to), y);
        };
        if (!row.crossesEdges) {
            drawSpan(-row.half, row.half, row.outer);
            continue;
        }
        drawSpan(-row.half, -row.wedge, row.outer);
        drawSpan(-row.wedge, row.wedge, row.inner);
        drawSpan(row.wedge, row.half, row.outer);
    }

    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clBlack;
    canvas.Ellipse(0, 0, imageWidth, imageHeight);
}

// The whole drawing, with a one-pixel pen, one row at a time: the row's runs and then its piece of
// the outline, straight into the row. The runs and the outline cover the same pixels in the same
// order as the runs and the ellipse drawn one by one, so the picture is the same; the pen is left
// where the last run, the top row's, leaves it.
void DrawEyeRows(TCanvas& canvas, int imageWidth, int imageHeight, std::uint8_t p,
                 const std::vector<TRingRow>& ring, TEyeArithmetic& arithmetic) {
    const std::int64_t r = imageWidth >> 1;
    const std::int64_t w = imageWidth;
    const std::int64_t h = imageHeight;
    const TEyeRows rows(r, p, arithmetic);
    const std::uint32_t black = TBitmap::StoredPixel(clBlack);
    // A row of an image that lies wholly in the bitmap needs no clipping; the row is painted by one
    // of two copies of the same code, so that such rows pay for none.
    auto paintRow = [&](auto clipped, std::uint32_t* line, int y, std::int64_t left, std::int64_t right) {
        auto run = [&](std::int64_t from, std::int64_t to, std::uint32_t pixel) {
            if constexpr (clipped) {
                from = std::max(from, left);
                to = std::min(to, right);
            }
            if (from < to) FillPixels(line + from, line + to, pixel);
        };
        if (!rows.Misses(y)) {
            const TRowPaint row = rows.Row(y);
            const std::uint32_t outer = TBitmap::StoredPixel(row.outer);
            if (!row.crossesEdges) {
                run(r - row.half, r + row.half, outer);
            } else {
                run(r - row.half, r - row.wedge, outer);
                run(r - row.wedge, r + row.wedge, TBitmap::StoredPixel(row.inner));
                run(r + row.wedge, r + row.half, outer);
            }
        }
        const std::int64_t fromEdge = y;
        const TRingRow piece = ring[static_cast<std::size_t>(std::min(fromEdge, h - 1 - fromEdge))];
        // The outline's pieces are mostly a few pixels long, and are painted as the canvas's
        // ellipse paints them.
        auto outline = [&](std::int64_t from, std::int64_t to) {
            if (to - from <= 4 && (!clipped || (from >= left && to <= right)))
                FillFewPixels(line + from, to - from, black);
            else
                run(from, to, black);
        };
        outline(piece.outer, piece.inner + 1);
        outline(w - 1 - piece.inner, w - piece.outer);
    };
    canvas.PaintRows(Rect(0, 0, imageWidth, imageHeight),
                     [&](int y, std::uint32_t* line, int left, int right) {
                         if (left == 0 && right == w)
                             paintRow(std::false_type{}, line, y, left, right);
                         else
                             paintRow(std::true_type{}, line, y, left, right);
                     });
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(static_cast<int>(r + rows.Row(0).half), 0);
}

// The last eye drawn, in full or in part, and the bitmap it was drawn on as it stood just after.
// While that bitmap holds the same pixels, a new eye of the same size differs from it only on the
// columns whose colour changes: the chords and the outline cover the same pixels at every percentage.
struct TLastEye {
    bool known = false;
    std::uint64_t bitmap = 0;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    std::uint8_t p = 0;
    TPoint penAfter;
    std::vector<TRingRow> ring;
};

// Drawing only what changed keeps to images whose outline rows are kept and whose columns fit an int.
constexpr int kMostRepaintedSide = 1 << 15;

// The columns [from, to) of one row that change to a colour.
struct TChangedRun {
    std::int64_t from;
    std::int64_t to;
    std::uint32_t pixel;
};

// Paints the eye for p over the eye for last.p, which the bitmap still holds: on each row, the
// columns whose colour differs get the new one, and those of them on the outline its black again.
// Each row's changes are written straight into the row and reported as one area, so the screen is
// asked for little more than the changed pixels. The canvas is left as the full drawing leaves it.
void DrawEyeChanges(TCanvas& canvas, const TLastEye& last, std::uint8_t p, TEyeArithmetic& arithmetic) {
    const std::int64_t r = last.width >> 1;
    const TEyeRows before(r, last.p, arithmetic);
    const TEyeRows after(r, p, arithmetic);
    const std::int64_t w = last.width;
    const std::int64_t h = last.height;
    const std::uint32_t black = TBitmap::StoredPixel(clBlack);
    // A row changes in at most five runs: between its six cuts below.
    std::array<TChangedRun, 5> runs{};
    std::size_t count = 0;
    auto change = [&](std::int64_t from, std::int64_t to, TColor colour) {
        if (from < to) runs[count++] = TChangedRun{from, to, TBitmap::StoredPixel(colour)};
    };
    auto paintRow = [&](int y) {
        if (count == 0) return;
        std::int64_t first = runs[0].from;
        std::int64_t end = runs[0].to;
        for (std::size_t i = 1; i < count; ++i) {
            first = std::min(first, runs[i].from);
            end = std::max(end, runs[i].to);
        }
        const TRingRow ring = last.ring[static_cast<std::size_t>(std::min<std::int64_t>(y, h - 1 - y))];
        const std::int64_t rightInner = w - 1 - ring.inner;
        const std::int64_t rightOuter = w - 1 - ring.outer;
        canvas.PaintRows(Rect(static_cast<int>(first), y, static_cast<int>(end), y + 1),
                         [&](int, std::uint32_t* line, int left, int right) {
                             auto fill = [&](std::int64_t from, std::int64_t to, std::uint32_t pixel) {
                                 from = std::max<std::int64_t>(from, left);
                                 to = std::min<std::int64_t>(to, right);
                                 if (from < to) FillPixels(line + from, line + to, pixel);
                             };
                             for (std::size_t i = 0; i < count; ++i) {
                                 const TChangedRun& run = runs[i];
                                 fill(run.from, run.to, run.pixel);
                                 // Only a run that reaches the outline has pixels of it to paint black again.
                                 if (run.from <= ring.inner)
                                     fill(std::max<std::int64_t>(run.from, ring.outer),
                                          std::min<std::int64_t>(run.to, ring.inner + 1), black);
                                 if (run.to > rightInner)
                                     fill(std::max(run.from, rightInner), std::min(run.to, rightOuter + 1),
                                          black);
                             }
                         });
        count = 0;
    };
    // Above and below these rows both eyes paint each row in one run of the same colour.
    const std::int64_t top = std::max<std::int64_t>(std::min(before.FirstEdge(), after.FirstEdge()) + 1, 0);
    const std::int64_t bottom = std::min<std::int64_t>(std::max(before.LastEdge(), after.LastEdge()), h - 1);
    for (std::int64_t row = top; row <= bottom; ++row) {
        const int y = static_cast<int>(row);
        if (after.Misses(y)) continue;
        const TRowPaint was = before.Row(y);
        const TRowPaint now = after.Row(y);
        if (was == now) continue;
        if (was.outer == now.outer) {
            // The same colours either side of the edges: only the columns between the old and the
            // new edge change, on both sides of the centre. A small step in p is mostly such rows.
            // A widened wedge is painted whole, in one run.
            if (now.wedge > was.wedge) {
                change(r - now.wedge, r + now.wedge, now.inner);
            } else {
                change(r - was.wedge, r - now.wedge, now.outer);
                change(r + now.wedge, r + was.wedge, now.outer);
            }
        } else {
            // Between these columns each eye's colour is the same throughout.
            std::array<std::int64_t, 6> cuts{-now.half,  -was.wedge, was.wedge,
                                             -now.wedge, now.wedge,  now.half};
            std::sort(cuts.begin(), cuts.end());
            for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
                if (cuts[i] < cuts[i + 1] && was.At(cuts[i]) != now.At(cuts[i]))
                    change(r + cuts[i], r + cuts[i + 1], now.At(cuts[i]));
            }
        }
        paintRow(y);
    }
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(last.penAfter.X, last.penAfter.Y);
}

}  // namespace

inline namespace QUOR_ARITHMETIC_PATH {

struct TCatsEyePainter::TKept {
    TEyeArithmetic arithmetic;
    TLastEye last;
};

TCatsEyePainter::TCatsEyePainter() : kept_(std::make_unique<TKept>()) {}

TCatsEyePainter::~TCatsEyePainter() = default;

void TCatsEyePainter::Draw(TCanvas& canvas, int imageWidth, int imageHeight, std::uint8_t p) {
    TLastEye& last = kept_->last;
    TEyeArithmetic& arithmetic = kept_->arithmetic;
    const TBitmap& bitmap = canvas.Bitmap();
    const bool thin = canvas.Pen.Width <= 1;
    if (last.known && thin && last.bitmap == bitmap.Identity() && last.version == bitmap.Version() &&
        last.width == imageWidth && last.height == imageHeight) {
        DrawEyeChanges(canvas, last, p, arithmetic);
    } else {
        last.known = thin && imageWidth > 0 && imageHeight > 0 && imageWidth <= kMostRepaintedSide &&
                     imageHeight <= kMostRepaintedSide;
        if (!last.known) {
            DrawFullEye(canvas, imageWidth, imageHeight, p, arithmetic);
            return;
        }
        if (last.width != imageWidth || last.height != imageHeight || last.ring.empty()) {
            last.ring = TEllipseRing(imageWidth, imageHeight).Rows();
            last.width = imageWidth;
            last.height = imageHeight;
        }
        DrawEyeRows(canvas, imageWidth, imageHeight, p, last.ring, arithmetic);
        last.bitmap = bitmap.Identity();
        last.penAfter = canvas.PenPos();
    }
    last.p = p;
    last.version = bitmap.Version();
}

void DrawCatsEyeByRunsOn(TCanvas& canvas, int imageWidth, int imageHeight, std::uint8_t p) {
    TEyeArithmetic arithmetic;
    DrawFullEye(canvas, imageWidth, imageHeight, p, arithmetic);
}

}  // namespace QUOR_ARITHMETIC_PATH
