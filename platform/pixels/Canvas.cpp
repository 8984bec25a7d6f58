#include "platform/pixels/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/pixels/Bitmap.h"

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
        std::fill(row + x0, row + x1 + 1, pixel);
    }
}

// The pen covers a square of its width around each pixel of a line.
long long PenBefore(int width) { return width > 1 ? (width - 1) / 2 : 0; }
long long PenAfter(int width) { return width > 1 ? width / 2 : 0; }

long long IntegerSqrt(long long n) {
    long long root = static_cast<long long>(std::sqrt(static_cast<double>(n)));
    while (root > 0 && root * root > n) --root;
    while ((root + 1) * (root + 1) <= n) ++root;
    return root;
}

}  // namespace

void TCanvas::MoveTo(int x, int y) { penPos_ = TPoint{x, y}; }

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

void TCanvas::LineTo(int x, int y) {
    const TPoint from = penPos_;
    penPos_ = TPoint{x, y};
    const long long dx = static_cast<long long>(x) - from.X;
    const long long dy = static_cast<long long>(y) - from.Y;
    if (dx == 0 && dy == 0) return;
    const std::uint32_t pixel = TBitmap::StoredPixel(ColorToRGB(Pen.Color));

    if (dy == 0) {
        HorizontalRun(from.Y, from.X, static_cast<int>(x - (dx > 0 ? 1 : -1)), pixel);
    } else if (dx == 0) {
        VerticalRun(from.X, from.Y, static_cast<int>(y - (dy > 0 ? 1 : -1)), pixel);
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
    Changed();
}

void TCanvas::FillRect(const TRect& rect) {
    if (Brush.Style == bsClear) return;
    FillBox(Target(), rect.Left, rect.Top, static_cast<long long>(rect.Right) - 1,
            static_cast<long long>(rect.Bottom) - 1, TBitmap::StoredPixel(ColorToRGB(Brush.Color)));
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
    // Each row's span is symmetric about the centre; rightEdge holds its rightmost doubled X.
    const long long minHalf = (w % 2 == 0) ? 1 : 0;
    auto rightEdge = [&](long long row) {
        const long long twiceY = 2 * row + 1 - h;
        if (std::llabs(twiceY) <= 1) return w - 1;  // the middle row spans the box, so the ring touches both sides
        const long long budget = w * w * (h * h - twiceY * twiceY);
        long long twiceX = IntegerSqrt(budget / (h * h));
        if ((twiceX - minHalf) % 2 != 0) --twiceX;  // stay on a pixel centre
        return std::max(twiceX, minHalf);           // every row keeps its centre pixels, so the ring touches top and bottom
    };
    const long long rowLimit = std::min(h, static_cast<long long>(Target().Height()) - top);
    const std::uint32_t penPixel = TBitmap::StoredPixel(ColorToRGB(Pen.Color));
    const std::uint32_t brushPixel = TBitmap::StoredPixel(ColorToRGB(Brush.Color));
    for (long long row = std::max(0LL, -top); row < rowLimit; ++row) {
        const long long edge = rightEdge(row);
        // The ring reaches inwards until it meets the next row out, keeping it 8-connected.
        const bool upperHalf = 2 * row + 1 - h < 0;
        const long long outerRow = upperHalf ? row - 1 : row + 1;
        const bool hasOuter = outerRow >= 0 && outerRow < h;
        const long long inner = hasOuter ? std::min(edge, rightEdge(outerRow) + 2) : minHalf;
        // Doubled X to pixel column: x = left + (twiceX + w - 1) / 2.
        const long long y = top + row;
        const long long outerRight = left + (edge + w - 1) / 2;
        const long long innerRight = left + (inner + w - 1) / 2;
        const long long innerLeft = left + (w - 1 - inner) / 2;
        const long long outerLeft = left + (w - 1 - edge) / 2;
        FillBox(Target(), outerLeft, y, innerLeft, y, penPixel);
        FillBox(Target(), innerRight, y, outerRight, y, penPixel);
        if (Brush.Style != bsClear) FillBox(Target(), innerLeft + 1, y, innerRight - 1, y, brushPixel);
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
    for (long long sy = fromY; sy < toY; ++sy) {
        const std::uint32_t* row = source.ScanLine(static_cast<int>(sy));
        std::copy(row + fromX, row + toX, target.ScanLine(static_cast<int>(sy + y)) + x + fromX);
    }
    Changed();
}
