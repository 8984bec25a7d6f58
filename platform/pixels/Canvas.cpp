#include "platform/pixels/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/pixels/Bitmap.h"
#include "platform/pixels/PixelRuns.h"

namespace {

// Fills the inclusive box [x0, x1] × [y0, y1], clipped to the bitmap.
void FillBox(TBitmap& bitmap, long long x0, long long y0, long long x1, long long y1, std::uint32_t pixel) {
    x0 = std::max(x0, 0LL);
    y0 = std::max(y0, 0LL);
    x1 = std::min(x1, static_cast<long long>(bitmap.Width()) - 1);
    y1 = std::min(y1, static_cast<long long>(bitmap.Height()) - 1);
    if (x0 > x1 || y0 > y1) return;
    for (long long y = y0; y <= y1; ++y) {
        std::uint32_t* row = bitmap.ScanLine(static_cast<int>(y));
        FillPixels(row + x0, row + x1 + 1, pixel);
    }
}

// The pen covers a square of its width around each pixel of a line.
long long PenBefore(int width) {
    return width > 1 ? (width - 1) / 2 : 0;
}
long long PenAfter(int width) {
    return width > 1 ? width / 2 : 0;
}

long long IntegerSqrt(long long n) {
    long long root = static_cast<long long>(std::sqrt(static_cast<double>(n)));
    while (root > 0 && root * root > n) --root;
    while ((root + 1) * (root + 1) <= n) ++root;
    return root;
}

// The half-widths, in doubled units, of an ellipse's chords: at doubled distance a from the centre,
// the largest whole t with t²h² ≤ w²(h² − a²).
class TChords {
  public:
    TChords(long long w, long long h)
        : w_(w),
          h_(h),
          scale_(static_cast<double>(w) / static_cast<double>(h)),
          direct_(w < kDirectLimit && h < kDirectLimit) {}

    long long At(long long a) const {
        const long long budget = w_ * w_ * (h_ * h_ - a * a);
        if (!direct_) return IntegerSqrt(budget / (h_ * h_));
        // A floating estimate, made exact in integers.
        long long t = static_cast<long long>(std::sqrt(static_cast<double>(h_ * h_ - a * a)) * scale_);
        while (t > 0 && (t * h_) * (t * h_) > budget) --t;
        while (((t + 1) * h_) * ((t + 1) * h_) <= budget) ++t;
        return t;
    }

  private:
    // Below this size on both axes every square above fits in 64 bits.
    static constexpr long long kDirectLimit = 1 << 15;
    long long w_, h_;
    double scale_;
    bool direct_;
};

}  // namespace

void TCanvas::Plot(int x, int y, std::uint32_t pixel) {
    FillBox(Target(), x - PenBefore(Pen.Width), y - PenBefore(Pen.Width), x + PenAfter(Pen.Width),
            y + PenAfter(Pen.Width), pixel);
}

void TCanvas::HorizontalRun(int y, int fromX, int toX, std::uint32_t pixel) {
    FillBox(Target(), std::min(fromX, toX) - PenBefore(Pen.Width), y - PenBefore(Pen.Width),
            std::max(fromX, toX) + PenAfter(Pen.Width), y + PenAfter(Pen.Width), pixel);
}

void TCanvas::VerticalRun(int x, int fromY, int toY, std::uint32_t pixel) {
    FillBox(Target(), x - PenBefore(Pen.Width), std::min(fromY, toY) - PenBefore(Pen.Width),
            x + PenAfter(Pen.Width), std::max(fromY, toY) + PenAfter(Pen.Width), pixel);
}

void TCanvas::PaintLine(int fromX, int fromY, int toX, int toY) {
    const TPoint from{fromX, fromY};
    const TPoint to{toX, toY};
    const long long dx = static_cast<long long>(to.X) - from.X;
    const long long dy = static_cast<long long>(to.Y) - from.Y;
    const std::uint32_t pixel = StoredPixelOf(Pen.Color);

    if (dy == 0) {
        HorizontalRun(from.Y, from.X, static_cast<int>(to.X - (dx > 0 ? 1 : -1)), pixel);
    } else if (dx == 0) {
        VerticalRun(from.X, from.Y, static_cast<int>(to.Y - (dy > 0 ? 1 : -1)), pixel);
    } else {
        // Step along the major axis; each minor coordinate is the rounded ideal one, computed
        // directly so that steps outside the bitmap can be skipped without walking them.
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const long long major = xMajor ? std::llabs(dx) : std::llabs(dy);
        const long long minor = xMajor ? std::llabs(dy) : std::llabs(dx);
        const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
        const int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
        const long long majorStart = xMajor ? from.X : from.Y;
        const long long minorStart = xMajor ? from.Y : from.X;
        const long long majorLimit = (xMajor ? Target().Width() : Target().Height()) - 1;
        const long long margin = std::max(PenBefore(Pen.Width), PenAfter(Pen.Width));

        // First and last steps whose major coordinate can touch the bitmap.
        long long first = 0;
        long long last = major - 1;
        if (majorStep > 0) {
            first = std::max(first, -margin - majorStart);
            last = std::min(last, majorLimit + margin - majorStart);
        } else {
            first = std::max(first, majorStart - majorLimit - margin);
            last = std::min(last, majorStart + margin);
        }
        for (long long k = first; k <= last; ++k) {
            const long long m = majorStart + k * majorStep;
            const long long n = minorStart + (2 * k * minor + major) / (2 * major) * minorStep;
            const long long px = xMajor ? m : n;
            const long long py = xMajor ? n : m;
            FillBox(Target(), px - PenBefore(Pen.Width), py - PenBefore(Pen.Width), px + PenAfter(Pen.Width),
                    py + PenAfter(Pen.Width), pixel);
        }
    }
}

void TCanvas::FillRect(const TRect& rect) {
    if (Brush.Style == bsClear) return;
    FillBox(Target(), rect.Left, rect.Top, static_cast<long long>(rect.Right) - 1,
            static_cast<long long>(rect.Bottom) - 1, StoredPixelOf(Brush.Color));
    Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const long long left = std::min(x1, x2);
    const long long top = std::min(y1, y2);
    const long long w = std::llabs(static_cast<long long>(x2) - x1);
    const long long h = std::llabs(static_cast<long long>(y2) - y1);
    if (w == 0 || h == 0) return;

    // Work in doubled coordinates about the box's centre, so that the centre and every pixel centre
    // are whole numbers whether the sides are odd or even. A pixel belongs to the ellipse when its
    // centre lies inside the ellipse of semi-axes w/2 and h/2: (2X)²h² + (2Y)²w² ≤ w²h².
    // Each row's span is symmetric about the centre; edgeAt gives its rightmost doubled X for the
    // row at doubled distance a = |2Y| from the centre.
    const long long minHalf = (w % 2 == 0) ? 1 : 0;
    const TChords chords(w, h);
    auto edgeAt = [&](long long a) {
        if (a <= 1) return w - 1;  // the middle row spans the box, so the ring touches both sides
        long long twiceX = chords.At(a);
        if ((twiceX - minHalf) % 2 != 0) --twiceX;  // stay on a pixel centre
        return std::max(twiceX,
                        minHalf);  // every row keeps its centre pixels, so the ring touches top and bottom
    };

    TBitmap& bitmap = Target();
    const long long bitmapWidth = bitmap.Width();
    const long long rowFirst = std::max(0LL, -top);
    const long long rowLimit = std::min(h, static_cast<long long>(bitmap.Height()) - top);
    const std::uint32_t penPixel = StoredPixelOf(Pen.Color);
    const std::uint32_t brushPixel = StoredPixelOf(Brush.Color);
    const bool filled = Brush.Style != bsClear;
    const bool wholeBox = left >= 0 && top >= 0 && left + w <= bitmapWidth && top + h <= bitmap.Height();
    // A column range of a row, clipped to the bitmap; it is empty when first > last.
    struct TColumns {
        long long first, last;
    };
    auto clip = [&](long long first, long long last) {
        return TColumns{std::max(first, 0LL), std::min(last, bitmapWidth - 1)};
    };
    auto fill = [](std::uint32_t* line, TColumns columns, std::uint32_t pixel) {
        if (columns.first <= columns.last) FillPixels(line + columns.first, line + columns.last + 1, pixel);
    };
    auto paintRow = [&](long long row, TColumns leftRing, TColumns rightRing, TColumns inside) {
        if (row < rowFirst || row >= rowLimit) return;
        std::uint32_t* line = bitmap.ScanLine(static_cast<int>(top + row));
        fill(line, leftRing, penPixel);
        fill(line, rightRing, penPixel);
        if (filled) fill(line, inside, brushPixel);
    };

    // Rows u and h − 1 − u lie at the same distance a = h − 1 − 2u from the centre and get the same
    // span, so each pair is worked out once, outermost first. Only pairs with a visible row are visited.
    const long long middlePair = (h - 1) / 2;
    long long pairFirst = middlePair + 1;
    long long pairLast = -1;
    auto visitPairs = [&](long long from, long long to) {
        from = std::max(from, 0LL);
        to = std::min(to, middlePair);
        if (from > to) return;
        pairFirst = std::min(pairFirst, from);
        pairLast = std::max(pairLast, to);
    };
    visitPairs(rowFirst, rowLimit - 1);
    visitPairs(h - rowLimit, h - 1 - rowFirst);

    // A canvas tends to draw one size of ellipse again and again, and the ring of a size never
    // changes, so the edges of the last size drawn are kept.
    constexpr long long kMostKeptPairs = 1 << 15;
    const bool keep = middlePair < kMostKeptPairs;
    if (keep && (w != ringWidth_ || h != ringHeight_)) {
        ringEdges_.assign(static_cast<std::size_t>(middlePair) + 1, -1);
        ringWidth_ = w;
        ringHeight_ = h;
    }
    auto pairEdge = [&](long long u) {
        if (!keep) return edgeAt(h - 1 - 2 * u);
        long long& edge = ringEdges_[static_cast<std::size_t>(u)];
        if (edge < 0) edge = edgeAt(h - 1 - 2 * u);
        return edge;
    };

    // The edges of a batch of pairs are worked out ahead of painting them, so that their square
    // roots overlap; edges[0] belongs to the pair just outside the batch.
    constexpr long long kBatch = 32;
    long long edges[kBatch + 1];
    for (long long batchFirst = pairFirst; batchFirst <= pairLast; batchFirst += kBatch) {
        const long long count = std::min(kBatch, pairLast - batchFirst + 1);
        edges[0] = batchFirst > 0 ? pairEdge(batchFirst - 1) : 0;
        for (long long i = 0; i < count; ++i) edges[i + 1] = pairEdge(batchFirst + i);
        for (long long i = 0; i < count; ++i) {
            const long long u = batchFirst + i;
            const long long edge = edges[i + 1];
            // The ring reaches inwards until it meets the next row out, keeping it 8-connected.
            const long long inner = u > 0 ? std::min(edge, edges[i] + 2) : minHalf;
            if (wholeBox) {
                // Doubled X to pixel column: x = (twiceX + w - 1) / 2 from the box's left side.
                const long long outerLeft = (w - 1 - edge) / 2;
                const long long innerLeft = (w - 1 - inner) / 2;
                const long long innerRight = (inner + w - 1) / 2;
                const long long outerRight = (edge + w - 1) / 2;
                auto paintInside = [&](std::uint32_t* line) {
                    FillPixels(line + outerLeft, line + innerLeft + 1, penPixel);
                    FillPixels(line + innerRight, line + outerRight + 1, penPixel);
                    if (filled) FillPixels(line + innerLeft + 1, line + innerRight, brushPixel);
                };
                paintInside(bitmap.ScanLine(static_cast<int>(top + u)) + left);
                if (h - 1 - u != u) paintInside(bitmap.ScanLine(static_cast<int>(top + h - 1 - u)) + left);
                continue;
            }
            const long long outerRight = left + (edge + w - 1) / 2;
            const long long innerRight = left + (inner + w - 1) / 2;
            const long long innerLeft = left + (w - 1 - inner) / 2;
            const long long outerLeft = left + (w - 1 - edge) / 2;
            const TColumns leftRing = clip(outerLeft, innerLeft);
            const TColumns rightRing = clip(innerRight, outerRight);
            const TColumns inside = clip(innerLeft + 1, innerRight - 1);
            paintRow(u, leftRing, rightRing, inside);
            if (h - 1 - u != u) paintRow(h - 1 - u, leftRing, rightRing, inside);
        }
    }
    Changed();
}

void TCanvas::Draw(int x, int y, const TBitmap& source) {
    TBitmap& target = Target();
    const int fromX = std::max(0, -x);
    const int fromY = std::max(0, -y);
    const long long toX = std::min<long long>(source.Width(), static_cast<long long>(target.Width()) - x);
    const long long toY = std::min<long long>(source.Height(), static_cast<long long>(target.Height()) - y);
    if (fromX >= toX || fromY >= toY) return;
    if (x == 0 && fromX == 0 && toX == source.Width() && source.Width() == target.Width()) {
        // Whole rows of the same length lie end to end in both bitmaps: one block copy.
        const std::uint32_t* block = source.ScanLine(fromY);
        std::copy(block, block + (toY - fromY) * source.Width(),
                  target.ScanLine(static_cast<int>(fromY + y)));
        Changed();
        return;
    }
    for (long long sy = fromY; sy < toY; ++sy) {
        const std::uint32_t* row = source.ScanLine(static_cast<int>(sy));
        std::copy(row + fromX, row + toX, target.ScanLine(static_cast<int>(sy + y)) + x + fromX);
    }
    Changed();
}
