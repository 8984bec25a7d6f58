// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/pixels/Bitmap.h"
#include "platform/pixels/EllipseRing.h"
#include "platform/pixels/PixelRuns.h"
#include "platform/pixels/Rect.h"
#include "platform/pixels/SystemColors.h"

namespace ClassLib {

/// Whether a brush fills.
enum TBrushStyle {
    bsSolid,  ///< Fills with the brush's colour.
    bsClear   ///< Fills nothing.
};

/// What lines and outlines are drawn with.
struct TPen {
    TColor Color = clBlack;  ///< The colour of lines and outlines.
    int Width = 1;           ///< The thickness of lines, in pixels.
};

/// What areas are filled with.
struct TBrush {
    TColor Color = clWhite;       ///< The colour areas are filled in.
    TBrushStyle Style = bsSolid;  ///< Whether areas are filled.
};

/// Drawing on a bitmap. Every operation clips to the bitmap, so nothing is ever written outside it,
/// and resolves system colours at the moment it draws.
class TCanvas {
  public:
    /// A canvas that draws on the bitmap, which must outlive it.
    explicit TCanvas(TBitmap& target) : target_(&target) {}
    virtual ~TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;      ///< Draws lines and the outlines of ellipses.
    TBrush Brush;  ///< Fills rectangles and the insides of ellipses.

    /// The current point, where the next line starts.
    TPoint PenPos() const { return penPos_; }
    /// Makes (x, y) the current point without painting.
    void MoveTo(int x, int y) { penPos_ = TPoint{x, y}; }
    /// Paints from the current point towards (x, y): the start pixel is painted, the end pixel is
    /// not, and (x, y) becomes the current point. A line to the current point paints nothing.
    void LineTo(int x, int y);
    /// Fills with the brush; the right and bottom edges lie outside. A clear brush fills nothing.
    void FillRect(const TRect& rect);
    /// The ellipse inscribed in the rectangle, right and bottom edges outside: a one-pixel,
    /// 8-connected ring in the pen's colour that touches all four sides and is symmetric left-right
    /// and top-bottom; the pixels inside it take the brush unless the brush is clear.
    void Ellipse(int x1, int y1, int x2, int y2);
    /// Copies the bitmap with its top-left corner at (x, y).
    void Draw(int x, int y, const TBitmap& source);

    /// Hands each row of @p area that lies in the bitmap to paint(y, row, left, right), for a drawing
    /// that writes its pixels itself: row points at the row's stored pixels (see TBitmap::StoredPixel)
    /// and paint keeps to the columns [left, right), the area's inside the bitmap. The area, so
    /// clipped, is reported once after the last row.
    template <typename PaintRow>
    void PaintRows(const TRect& area, PaintRow paint);

    /// From the first BeginBatch to the matching last EndBatch, operations keep the areas they
    /// changed, and the last EndBatch reports the box around all of them at once: a drawing of many
    /// small operations costs its screen one request. TCanvasBatch pairs the two calls.
    void BeginBatch() { ++openBatches_; }
    /// Closes a batch that BeginBatch opened.
    void EndBatch();

    /// The bitmap drawn on, to read.
    const TBitmap& Bitmap() const { return *target_; }

  protected:
    /// The bitmap drawn on, to write.
    TBitmap& Target() { return *target_; }
    /// Runs after every operation that may have changed pixels, with a rectangle that holds every
    /// pixel it changed (empty when it changed none); a screen canvas shows that part here.
    virtual void Changed(const TRect& area) { static_cast<void>(area); }

  private:
    // Hands the area to Changed, or keeps it while a batch is open.
    void Report(const TRect& area);
    // The stored pixel a colour is drawn in now; plain colours need no lookup.
    static std::uint32_t StoredPixelOf(TColor color) {
        return TBitmap::StoredPixel(IsSystemColor(color) ? ColorToRGB(color) : color & 0x00FFFFFFu);
    }
    // Any line but a thin horizontal one, up to but not including (toX, toY).
    void PaintLine(int fromX, int fromY, int toX, int toY);
    void HorizontalRun(int y, int fromX, int toX, std::uint32_t pixel);
    void VerticalRun(int x, int fromY, int toY, std::uint32_t pixel);

    TBitmap* target_;
    TPoint penPos_;
    // The last ellipse size drawn and its ring's rows.
    long long ringWidth_ = -1;
    long long ringHeight_ = -1;
    std::vector<TRingRow> ringRows_;
    int openBatches_ = 0;
    // The box around the areas of the open batch; inside out while it holds none.
    TRect batched_ = kNoArea;
    static constexpr TRect kNoArea{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};

/// Keeps a batch open for as long as it lives, so that the batch ends however the drawing does.
class TCanvasBatch {
  public:
    /// Opens a batch on the canvas, which must outlive it.
    explicit TCanvasBatch(TCanvas& canvas) : canvas_(canvas) { canvas_.BeginBatch(); }
    ~TCanvasBatch() { canvas_.EndBatch(); }
    TCanvasBatch(const TCanvasBatch&) = delete;
    TCanvasBatch& operator=(const TCanvasBatch&) = delete;

  private:
    TCanvas& canvas_;
};

// Drawings are mostly thin horizontal runs, so that case is kept where the caller's loop can take it
// in without a call: straight into the scanline, end pixel left out.
inline void TCanvas::LineTo(int x, int y) {
    const TPoint from = penPos_;
    penPos_ = TPoint{x, y};
    if (x == from.X && y == from.Y) return;
    if (y != from.Y || Pen.Width > 1) {
        PaintLine(from.X, from.Y, x, y);
        return;
    }
    TRect area;
    if (y >= 0 && y < target_->Height()) {
        const long long first = std::max(x > from.X ? from.X : static_cast<long long>(x) + 1, 0LL);
        const long long last = std::min(x > from.X ? static_cast<long long>(x) - 1 : from.X,
                                        static_cast<long long>(target_->Width()) - 1);
        if (first <= last) {
            std::uint32_t* row = target_->ScanLine(y);
            FillPixels(row + first, row + last + 1, StoredPixelOf(Pen.Color));
            area = Rect(static_cast<int>(first), y, static_cast<int>(last) + 1, y + 1);
        }
    }
    Report(area);
}

template <typename PaintRow>
void TCanvas::PaintRows(const TRect& area, PaintRow paint) {
    const int left = std::max(area.Left, 0);
    const int top = std::max(area.Top, 0);
    const int right = std::min(area.Right, target_->Width());
    const int bottom = std::min(area.Bottom, target_->Height());
    if (left >= right || top >= bottom) {
        Report(TRect{});
        return;
    }
    for (int y = top; y < bottom; ++y) paint(y, target_->ScanLine(y), left, right);
    Report(Rect(left, top, right, bottom));
}

inline void TCanvas::Report(const TRect& area) {
    if (openBatches_ == 0) {
        Changed(area);
        return;
    }
    if (area.Left >= area.Right || area.Top >= area.Bottom) return;
    batched_.Left = std::min(batched_.Left, area.Left);
    batched_.Top = std::min(batched_.Top, area.Top);
    batched_.Right = std::max(batched_.Right, area.Right);
    batched_.Bottom = std::max(batched_.Bottom, area.Bottom);
}

}  // namespace ClassLib
