// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/core/WheelFrame.h"

#include <algorithm>

#include "platform/pixels/Canvas.h"

namespace ClassLib {

const TBitmap& TWheelFrame::Drawn(const Look& look) {
    // System colours are compared as drawn, so a changed desktop palette composes afresh.
    Look drawn = look;
    drawn.background = ColorToRGB(look.background);
    drawn.bevelTopLeft = ColorToRGB(look.bevelTopLeft);
    drawn.bevelBottomRight = ColorToRGB(look.bevelBottomRight);
    if (!composed_ || drawn != look_) Compose(drawn);
    return bitmap_;
}

// Light falls from the top left: the top and left edges of each ring take the top-left colour.
void TWheelFrame::Compose(const Look& look) {
    composed_ = true;
    look_ = look;
    bitmap_.SetSize(look.width, look.height);
    const int w = bitmap_.Width();
    const int h = bitmap_.Height();
    TCanvas& canvas = bitmap_.Canvas();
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
