// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/core/WheelFace.h"

#include <cmath>
#include <utility>

#include "platform/pixels/Canvas.h"
#include "platform/pixels/DeviceLength.h"

namespace ClassLib {

void TWheelFace::Compose(TBitmap& bitmap, const Look& look) {
    if (bitmap.Width() != look.width) bitmap.SetWidth(look.width);
    if (bitmap.Height() != look.height) bitmap.SetHeight(look.height);

    TCanvas& canvas = bitmap.Canvas();
    canvas.Draw(
        0, 0,
        frame_.For({look.width, look.height, look.background, look.light, look.shade, look.borderwidth}));
    canvas.Brush.Style = bsSolid;
    canvas.Pen.Width = 1;
    PaintRibs(canvas, look);
    if (look.focusLine > 0) PaintFocus(canvas, look);
}

TWheelFace::Look TWheelFace::AtDevicePixels(Look look, std::int64_t offset, double ratio) {
    auto device = [ratio](int& length) { length = DeviceLength(length, ratio); };
    for (int* length : {&look.width, &look.height, &look.borderwidth, &look.notchwidth, &look.notchSpacing,
                        &look.focusLine})
        device(*length);
    // Only the offset's place within one rib's period shows, counted forwards; a long travel is brought into it
    // before scaling would overflow.
    const std::int64_t period = static_cast<std::int64_t>(look.notchwidth) + look.notchSpacing;
    std::int64_t deviceOffset = std::llround(static_cast<double>(offset) * ratio);
    if (period > 0) deviceOffset = (deviceOffset % period + period) % period;
    look.offset = static_cast<std::int32_t>(deviceOffset);
    return look;
}

namespace {

// The pixels a one-pixel line from `from` towards `to` covers along its axis, as [first, last):
// the start is painted, the end is not, whichever way the line runs.
std::pair<std::int32_t, std::int32_t> LineSpan(std::int32_t from, std::int32_t to) {
    if (to >= from) return {from, to};
    return {to + 1, from + 1};
}

}  // namespace

// Ribs are runs of notchwidth surface units, notchSpacing apart, measured along the curved
// surface, so they crowd together towards both ends of the wheel. Neighbouring rib lines are
// filled as one rectangle, the very pixels their lines would cover.
void TWheelFace::PaintRibs(TCanvas& canvas, const Look& look) {
    canvas.Pen.Color = look.notch;
    canvas.Brush.Color = look.notch;
    const std::int32_t period = look.notchwidth + look.notchSpacing;
    const std::int32_t bw = look.borderwidth;
    const bool vertical = look.vertical;
    const std::int32_t length = vertical ? look.height : look.width;
    // Named apart rather than bound as a pair, since the lambda below captures them.
    const std::pair<std::int32_t, std::int32_t> across =
        LineSpan(bw, (vertical ? look.width : look.height) - bw);
    const std::int32_t acrossFirst = across.first;
    const std::int32_t acrossLast = across.second;
    arcs_.ForEachRib(length, bw, length - bw, look.offset, look.notchwidth, period,
                     [&](std::int32_t first, std::int32_t last) {
                         canvas.FillRect(vertical ? Rect(acrossFirst, first, acrossLast, last)
                                                  : Rect(first, acrossFirst, last, acrossLast));
                     });
}

// A white line along the bevel and a black one inside it: one of the two stands out against any
// bevel and background, the wheel's own colours included.
void TWheelFace::PaintFocus(TCanvas& canvas, const Look& look) {
    const std::int32_t line = look.focusLine;
    const std::int32_t inset = look.borderwidth;
    const std::int32_t right = look.width - inset;
    const std::int32_t bottom = look.height - inset;
    for (const auto& [ring, color] : {std::pair{0, clWhite}, std::pair{1, clBlack}}) {
        const std::int32_t step = ring * line;
        const std::int32_t left = inset + step;
        const std::int32_t top = inset + step;
        canvas.Brush = TBrush{color, bsSolid};
        canvas.FillRect(Rect(left, top, right - step, top + line));
        canvas.FillRect(Rect(left, bottom - step - line, right - step, bottom - step));
        canvas.FillRect(Rect(left, top, left + line, bottom - step));
        canvas.FillRect(Rect(right - step - line, top, right - step, bottom - step));
    }
}

}  // namespace ClassLib
