// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/core/WheelFace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/pixels/Canvas.h"
#include "platform/pixels/DeviceLength.h"
#include "platform/pixels/PixelRuns.h"

namespace ClassLib {

namespace {

// The pixels a one-pixel line from `from` towards `to` covers along its axis, as [first, last):
// the start is painted, the end is not, whichever way the line runs.
// Kept in 64 bits: a bevel of any int leaves `length − bevel` past 32.
std::pair<std::int64_t, std::int64_t> LineSpan(std::int64_t from, std::int64_t to) {
    if (to >= from) return {from, to};
    return {to + 1, from + 1};
}

// A coordinate of a rectangle the canvas clips; one past an int lies outside every bitmap alike.
std::int32_t Coordinate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

const TBitmap& TWheelFace::ResizeAndDrawFrame(TBitmap& bitmap, const Look& look) {
    if (bitmap.Width() != look.width) bitmap.SetWidth(look.width);
    if (bitmap.Height() != look.height) bitmap.SetHeight(look.height);
    return frame_.Drawn({look.width, look.height, look.background, look.bevelTopLeft, look.bevelBottomRight,
                         look.borderwidth});
}

void TWheelFace::Compose(TBitmap& bitmap, const Look& look) {
    const TBitmap& frame = ResizeAndDrawFrame(bitmap, look);
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    if (w > 0 && h > 0) {
        FindRibs(look);
        const std::uint32_t notch = TBitmap::StoredPixel(ColorToRGB(look.notch));
        // A bevel wider than half the wheel leaves the ribs' lines running back over it, as far as
        // the bitmap reaches.
        const std::int32_t acrossLength = look.vertical ? w : h;
        const std::pair<std::int64_t, std::int64_t> span =
            LineSpan(look.borderwidth, std::int64_t{acrossLength} - look.borderwidth);
        const auto acrossFirst =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(span.first, 0, acrossLength));
        const auto acrossLast =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(span.second, acrossFirst, acrossLength));
        const std::uint32_t* frameFirst = frame.ScanLine(0);
        std::copy(frameFirst, frameFirst + static_cast<std::ptrdiff_t>(w) * h, bitmap.ScanLine(0));
        if (look.vertical) {
            for (const Run& rib : ribs_)
                for (std::int32_t y = rib.first; y < rib.last; ++y) {
                    std::uint32_t* line = bitmap.ScanLine(y);
                    FillPixels(line + acrossFirst, line + acrossLast, notch);
                }
        } else {
            for (std::int32_t y = acrossFirst; y < acrossLast; ++y) {
                std::uint32_t* line = bitmap.ScanLine(y);
                for (const Run& rib : ribs_) FillPixels(line + rib.first, line + rib.last, notch);
            }
        }
    }
    if (look.focusLine > 0) {
        TCanvas& canvas = bitmap.Canvas();
        canvas.Pen.Width = 1;
        PaintFocus(canvas, look);
    }
}

TWheelFace::Look TWheelFace::AtDevicePixels(Look look, std::int64_t offset, double ratio) {
    auto device = [ratio](int& length) { length = DeviceLength(length, ratio); };
    for (int* length : {&look.width, &look.height, &look.borderwidth, &look.notchwidth, &look.notchSpacing,
                        &look.focusLine})
        device(*length);
    // Only the offset's place within one rib's period shows, counted forwards; a long travel is brought into
    // it before scaling would overflow.
    const std::int64_t period = static_cast<std::int64_t>(look.notchwidth) + look.notchSpacing;
    // The farthest offset is held at the last double below 2⁶³, which every offset that rounds
    // into 64 bits lies within.
    constexpr double kFarthest = 9223372036854774784.0;
    const double scaled = static_cast<double>(offset) * ratio;
    std::int64_t deviceOffset =
        std::isnan(scaled) ? 0 : std::llround(std::clamp(scaled, -kFarthest, kFarthest));
    if (period > 0) deviceOffset = (deviceOffset % period + period) % period;
    look.offset = static_cast<std::int32_t>(deviceOffset);
    return look;
}

// Ribs are runs of notchwidth surface units, notchSpacing apart, measured along the curved
// surface, so they crowd together towards both ends of the wheel. Neighbouring rib lines form one
// run, which is painted as one rectangle, the very pixels their lines would cover.
void TWheelFace::FindRibs(const Look& look) {
    ribs_.clear();
    const std::int64_t bw = look.borderwidth;
    const std::int32_t length = look.vertical ? look.height : look.width;
    // Only the lines of the wheel's length have arcs; the period of two wide ints passes 32 bits.
    const auto from = static_cast<std::int32_t>(std::clamp<std::int64_t>(bw, 0, std::max(length, 0)));
    const auto to = static_cast<std::int32_t>(std::clamp<std::int64_t>(length - bw, 0, std::max(length, 0)));
    arcs_.ForEachRib(length, from, to, look.offset, look.notchwidth,
                     std::int64_t{look.notchwidth} + look.notchSpacing,
                     [this](std::int32_t first, std::int32_t last) {
                         ribs_.push_back({first, last});
                     });
}

void TWheelFace::PaintFocus(TCanvas& canvas, const Look& look) {
    const std::int64_t line = look.focusLine;
    const std::int64_t inset = look.borderwidth;
    const std::int64_t right = look.width - inset;
    const std::int64_t bottom = look.height - inset;
    auto fill = [&canvas](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        canvas.FillRect(Rect(Coordinate(x0), Coordinate(y0), Coordinate(x1), Coordinate(y1)));
    };
    for (const auto& [ring, color] : {std::pair{0, look.focusOuter}, std::pair{1, look.focusInner}}) {
        const std::int64_t step = ring * line;
        const std::int64_t left = inset + step;
        const std::int64_t top = inset + step;
        canvas.Brush = TBrush{color, bsSolid};
        fill(left, top, right - step, top + line);
        fill(left, bottom - step - line, right - step, bottom - step);
        fill(left, top, left + line, bottom - step);
        fill(right - step - line, top, right - step, bottom - step);
    }
}

}  // namespace ClassLib
