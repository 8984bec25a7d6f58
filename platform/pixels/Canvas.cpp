// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/pixels/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/pixels/Bitmap.h"
#include "platform/pixels/EllipseRing.h"
#include "platform/pixels/PixelRuns.h"
#include "platform/pixels/WideInt.h"

namespace ClassLib {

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

// The inclusive box [x0, x1] × [y0, y1] clipped to the bitmap, as a rectangle; empty when it misses.
TRect ClippedArea(const TBitmap& bitmap, long long x0, long long y0, long long x1, long long y1) {
    x0 = std::max(x0, 0LL);
    y0 = std::max(y0, 0LL);
    x1 = std::min(x1, static_cast<long long>(bitmap.Width()) - 1);
    y1 = std::min(y1, static_cast<long long>(bitmap.Height()) - 1);
    if (x0 > x1 || y0 > y1) return TRect{};
    return Rect(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1) + 1,
                static_cast<int>(y1) + 1);
}

bool IsEmpty(const TRect& area) {
    return area.Left >= area.Right || area.Top >= area.Bottom;
}

// The pen covers a square of its width around each pixel of a line.
long long PenBefore(int width) {
    return width > 1 ? (width - 1) / 2 : 0;
}
long long PenAfter(int width) {
    return width > 1 ? width / 2 : 0;
}

}  // namespace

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

    // A bitmap with no columns or no rows takes nothing, however long its other side.
    const bool empty = Target().Width() == 0 || Target().Height() == 0;
    if (dy == 0) {
        HorizontalRun(from.Y, from.X, static_cast<int>(to.X - (dx > 0 ? 1 : -1)), pixel);
    } else if (dx == 0) {
        VerticalRun(from.X, from.Y, static_cast<int>(to.Y - (dy > 0 ? 1 : -1)), pixel);
    } else if (!empty) {
        // Step along the major axis; each minor coordinate is the rounded ideal one, computed
        // directly so that the steps that reach the bitmap are found without walking the others.
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const long long major = xMajor ? std::llabs(dx) : std::llabs(dy);
        const long long minor = xMajor ? std::llabs(dy) : std::llabs(dx);
        const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
        const int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
        const long long majorStart = xMajor ? from.X : from.Y;
        const long long minorStart = xMajor ? from.Y : from.X;
        const long long majorLimit = (xMajor ? Target().Width() : Target().Height()) - 1;
        const long long before = PenBefore(Pen.Width);
        const long long after = PenAfter(Pen.Width);

        // The rounded minor offset of step k. Between far ends the product passes 64 bits; lines
        // shorter than 2³¹ on both axes, all that a bitmap holds, keep to the faster 64-bit division.
        const bool narrow = major < (1LL << 31) && minor < (1LL << 31);
        auto minorAt = [&](long long k) {
            if (narrow) return (2 * k * minor + major) / (2 * major);
            return static_cast<long long>((2 * static_cast<TWideInt>(k) * minor + major) / (2 * major));
        };
        // The pen's squares along the line make one run across each line of the major axis: the steps
        // whose squares reach that line are consecutive, and their minor offsets rise by at most one a
        // step. So a line costs one run for each line of its target it crosses, however wide the pen.
        const long long majorEnd = majorStart + (major - 1) * majorStep;
        const long long lowest = std::max(std::min(majorStart, majorEnd) - before, 0LL);
        const long long highest = std::min(std::max(majorStart, majorEnd) + after, majorLimit);
        for (long long m = lowest; m <= highest; ++m) {
            // The steps whose square covers m: those centred in [m - after, m + before].
            long long first = majorStep > 0 ? m - after - majorStart : majorStart - m - before;
            long long last = majorStep > 0 ? m + before - majorStart : majorStart - m + after;
            first = std::max(first, 0LL);
            last = std::min(last, major - 1);
            if (first > last) continue;
            const long long a = minorStart + minorAt(first) * minorStep;
            const long long b = first == last ? a : minorStart + minorAt(last) * minorStep;
            const long long low = std::min(a, b) - before;
            const long long high = std::max(a, b) + after;
            if (xMajor)
                FillBox(Target(), m, low, m, high, pixel);
            else
                FillBox(Target(), low, m, high, m, pixel);
        }
    }
    // The box of both ends, widened by the pen, holds every pixel the line may have painted.
    Report(ClippedArea(Target(), std::min<long long>(from.X, to.X) - PenBefore(Pen.Width),
                       std::min<long long>(from.Y, to.Y) - PenBefore(Pen.Width),
                       std::max<long long>(from.X, to.X) + PenAfter(Pen.Width),
                       std::max<long long>(from.Y, to.Y) + PenAfter(Pen.Width)));
}

void TCanvas::FillRect(const TRect& rect) {
    if (Brush.Style == bsClear) return;
    const long long right = static_cast<long long>(rect.Right) - 1;
    const long long bottom = static_cast<long long>(rect.Bottom) - 1;
    FillBox(Target(), rect.Left, rect.Top, right, bottom, StoredPixelOf(Brush.Color));
    Report(ClippedArea(Target(), rect.Left, rect.Top, right, bottom));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const long long left = std::min(x1, x2);
    const long long top = std::min(y1, y2);
    const long long w = std::llabs(static_cast<long long>(x2) - x1);
    const long long h = std::llabs(static_cast<long long>(y2) - y1);
    if (w == 0 || h == 0) return;

    // A canvas tends to draw one size of ellipse again and again, and the ring of a size never
    // changes, so the rows of the last size drawn are kept.
    const TEllipseRing ring(w, h);
    constexpr long long kMostKeptRows = 1 << 15;
    const bool keep = (h - 1) / 2 < kMostKeptRows;
    if (keep && (w != ringWidth_ || h != ringHeight_)) {
        ringRows_ = ring.Rows();
        ringWidth_ = w;
        ringHeight_ = h;
    }

    TBitmap& bitmap = Target();
    const long long bitmapWidth = bitmap.Width();
    const std::uint32_t penPixel = StoredPixelOf(Pen.Color);
    const std::uint32_t brushPixel = StoredPixelOf(Brush.Color);
    const bool filled = Brush.Style != bsClear;
    const long long right = left + w - 1;
    const TRect area = ClippedArea(bitmap, left, top, right, top + h - 1);
    // Rows are painted in the order they lie in memory.
    if (keep && left >= 0 && top >= 0 && right < bitmapWidth && top + h <= bitmap.Height()) {
        // The whole box is inside the bitmap: nothing to clip.
        std::uint32_t* line = bitmap.ScanLine(static_cast<int>(top)) + left;
        for (long long row = 0; row < h; ++row, line += bitmapWidth) {
            const TRingRow ringRow = ringRows_[static_cast<std::size_t>(std::min(row, h - 1 - row))];
            const long long pieceLength = ringRow.inner - ringRow.outer + 1;
            auto paintPiece = [&](std::uint32_t* piece) {
                if (pieceLength <= 4)
                    FillFewPixels(piece, pieceLength, penPixel);
                else
                    FillPixels(piece, piece + pieceLength, penPixel);
            };
            paintPiece(line + ringRow.outer);
            paintPiece(line + w - 1 - ringRow.inner);
            if (filled) FillPixels(line + ringRow.inner + 1, line + w - 1 - ringRow.inner, brushPixel);
        }
        Report(area);
        return;
    }
    auto paint = [&](std::uint32_t* line, long long first, long long last, std::uint32_t pixel) {
        first = std::max(first, 0LL);
        last = std::min(last, bitmapWidth - 1);
        if (first <= last) FillPixels(line + first, line + last + 1, pixel);
    };
    const long long rowLimit = std::min(h, static_cast<long long>(bitmap.Height()) - top);
    for (long long row = std::max(0LL, -top); row < rowLimit; ++row) {
        const long long u = std::min(row, h - 1 - row);
        const TRingRow ringRow = keep ? ringRows_[static_cast<std::size_t>(u)] : ring.Row(u);
        std::uint32_t* line = bitmap.ScanLine(static_cast<int>(top + row));
        paint(line, left + ringRow.outer, left + ringRow.inner, penPixel);
        paint(line, right - ringRow.inner, right - ringRow.outer, penPixel);
        if (filled) paint(line, left + ringRow.inner + 1, right - ringRow.inner - 1, brushPixel);
    }
    Report(area);
}

void TCanvas::Draw(int x, int y, const TBitmap& source) {
    TBitmap& target = Target();
    // In 64 bits: the far left of an int has no negation in one.
    const long long fromX = std::max(0LL, -static_cast<long long>(x));
    const long long fromY = std::max(0LL, -static_cast<long long>(y));
    const long long toX = std::min<long long>(source.Width(), static_cast<long long>(target.Width()) - x);
    const long long toY = std::min<long long>(source.Height(), static_cast<long long>(target.Height()) - y);
    if (fromX >= toX || fromY >= toY) return;
    const TRect area = Rect(static_cast<int>(x + fromX), static_cast<int>(y + fromY),
                            static_cast<int>(x + toX), static_cast<int>(y + toY));
    if (&source == &target && x == 0 && y == 0) {
        // A bitmap drawn on itself in its own place already shows just that.
        Report(area);
        return;
    }
    if (&source == &target) {
        // Rows moved down are copied from the bottom up, so none is overwritten before it is read.
        for (long long i = 0; i < toY - fromY; ++i) {
            const long long sy = y > 0 ? toY - 1 - i : fromY + i;
            const std::uint32_t* row = source.ScanLine(static_cast<int>(sy));
            std::memmove(target.ScanLine(static_cast<int>(sy + y)) + x + fromX, row + fromX,
                         static_cast<std::size_t>(toX - fromX) * sizeof *row);
        }
        Report(area);
        return;
    }
    if (x == 0 && fromX == 0 && toX == source.Width() && source.Width() == target.Width()) {
        // Whole rows of the same length lie end to end in both bitmaps: one block copy.
        const std::uint32_t* block = source.ScanLine(static_cast<int>(fromY));
        std::copy(block, block + (toY - fromY) * source.Width(),
                  target.ScanLine(static_cast<int>(fromY + y)));
        Report(area);
        return;
    }
    for (long long sy = fromY; sy < toY; ++sy) {
        const std::uint32_t* row = source.ScanLine(static_cast<int>(sy));
        std::copy(row + fromX, row + toX, target.ScanLine(static_cast<int>(sy + y)) + x + fromX);
    }
    Report(area);
}

void TCanvas::EndBatch() {
    if (openBatches_ == 0 || --openBatches_ > 0) return;
    const TRect area = IsEmpty(batched_) ? TRect{} : batched_;
    batched_ = kNoArea;
    Changed(area);
}

}  // namespace ClassLib
