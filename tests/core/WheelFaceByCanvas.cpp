// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "tests/core/WheelFaceByCanvas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/WheelArcs.h"
#include "platform/core/WheelFrame.h"
#include "platform/pixels/Canvas.h"

using namespace ClassLib;

namespace {

// Lengths of any int add up past 32 bits; the canvas clips what lies outside the bitmap.
std::int32_t Coordinate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void Fill(TCanvas& canvas, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    canvas.FillRect(Rect(Coordinate(x0), Coordinate(y0), Coordinate(x1), Coordinate(y1)));
}

}  // namespace

void DrawWheelFaceByCanvas(TBitmap& bitmap, const TWheelFace::Look& look) {
    TWheelFrame frame;
    bitmap.SetSize(look.width, look.height);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Draw(0, 0,
                frame.Drawn({look.width, look.height, look.background, look.bevelTopLeft,
                             look.bevelBottomRight, look.borderwidth}));

    // The ribs run across the wheel from one bevel to the other; a bevel wider than half the wheel
    // leaves them running back over it.
    const std::int64_t bevel = look.borderwidth;
    const std::int32_t length = std::max(look.vertical ? look.height : look.width, 0);
    const std::int64_t across = look.vertical ? look.width : look.height;
    // A line from one bevel to the other paints its first pixel and not its last, whichever way it runs.
    const bool forwards = across - bevel >= bevel;
    const std::int64_t acrossFrom = forwards ? bevel : across - bevel + 1;
    const std::int64_t acrossTo = forwards ? across - bevel : bevel + 1;
    const std::int64_t period = std::int64_t{look.notchwidth} + look.notchSpacing;
    const std::int64_t first = std::clamp<std::int64_t>(bevel, 0, length);
    const std::int64_t last = std::clamp<std::int64_t>(length - bevel, first, length);
    canvas.Brush = TBrush{look.notch, bsSolid};
    for (std::int64_t line = first; line < last && period > 0; ++line) {
        const std::int64_t arc = WheelArc(length >> 1, static_cast<std::int32_t>(line));
        if ((arc + look.offset) % period >= look.notchwidth) continue;
        if (look.vertical)
            Fill(canvas, acrossFrom, line, acrossTo, line + 1);
        else
            Fill(canvas, line, acrossFrom, line + 1, acrossTo);
    }

    // The focus ring: a ring of the outer colour inside the bevel and one of the inner colour inside
    // that, each focusLine wide.
    const std::int64_t ring = look.focusLine;
    if (ring <= 0) return;
    for (int inner = 0; inner < 2; ++inner) {
        const std::int64_t left = bevel + inner * ring;
        const std::int64_t top = left;
        const std::int64_t right = look.width - bevel - inner * ring;
        const std::int64_t bottom = look.height - bevel - inner * ring;
        canvas.Brush = TBrush{inner == 0 ? look.focusOuter : look.focusInner, bsSolid};
        Fill(canvas, left, top, right, top + ring);
        Fill(canvas, left, bottom - ring, right, bottom);
        Fill(canvas, left, top, left + ring, bottom);
        Fill(canvas, right - ring, top, right, bottom);
    }
}
