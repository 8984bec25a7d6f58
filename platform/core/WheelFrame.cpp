// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/core/WheelFrame.h"

#include <algorithm>

#include "platform/core/SharedCache.h"
#include "platform/pixels/Canvas.h"

namespace ClassLib {

namespace {

using TFrameCache = TSharedCache<TWheelFrame::Look, TBitmap>;

// Never destroyed, so that a wheel that outlives the statics may still let its frame go.
TFrameCache& Frames() {
    static TFrameCache& frames = *new TFrameCache;
    return frames;
}

}  // namespace

const TBitmap& TWheelFrame::Drawn(const Look& look) {
    // System colours are compared as drawn, so a changed desktop palette composes afresh.
    Look drawn = look;
    drawn.background = ColorToRGB(look.background);
    drawn.bevelTopLeft = ColorToRGB(look.bevelTopLeft);
    drawn.bevelBottomRight = ColorToRGB(look.bevelBottomRight);
    if (!bitmap_ || drawn != look_) {
        bitmap_ = Frames().Get(drawn, [&drawn](TBitmap& bitmap) { Compose(bitmap, drawn); });
        look_ = drawn;
    }
    return *bitmap_;
}

std::size_t TWheelFrame::SharedFrames() {
    return Frames().Size();
}

// Light falls from the top left: the top and left edges of each ring take the top-left colour.
void TWheelFrame::Compose(TBitmap& bitmap, const Look& look) {
    bitmap.SetSize(look.width, look.height);
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = look.background;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(Rect(0, 0, w, h));
    canvas.Pen.Width = 1;
    // A ring as far in as the bitmap's longer side lies wholly outside it, and so does every ring
    // beyond, so a bevel of any width costs what the bitmap's pixels cost.
    const int rings = std::min(look.borderwidth, std::max(w, h));
    for (int i = 0; i < rings; ++i) {
        canvas.Pen.Color = look.bevelTopLeft;
        canvas.MoveTo(w - 1 - i, i);
        canvas.LineTo(i, i);
        canvas.LineTo(i, h - 1 - i);
        canvas.Pen.Color = look.bevelBottomRight;
        canvas.LineTo(w - 1 - i, h - 1 - i);
        canvas.LineTo(w - 1 - i, i);
    }
}

}  // namespace ClassLib
