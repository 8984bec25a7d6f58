// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/WheelArcs.h"
#include "platform/core/WheelFrame.h"
#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Color.h"

namespace ClassLib {

// The wheel's face as pixels: the frame, the ribs at the current offset and, with focus, the focus
// ring. Every length is in the pixels of the bitmap it is composed in, so a face at a window's
// device pixels is the same drawing given lengths scaled to them.
class TWheelFace {
  public:
    struct Look {
        int width = 0;
        int height = 0;
        bool vertical = true;
        TColor background = 0;
        TColor bevelTopLeft = 0;
        TColor bevelBottomRight = 0;
        TColor notch = 0;
        int borderwidth = 0;
        int notchwidth = 0;
        int notchSpacing = 0;
        // The surface units the ribs have turned by, counted along the arcs.
        std::int32_t offset = 0;
        // The width of each of the focus ring's two lines; 0 draws no ring.
        int focusLine = 0;
        // The ring's line along the bevel and the one inside it. White and black tell focus on any
        // bevel and background; a front end that follows a style gives its focus colour to both.
        TColor focusOuter = clWhite;
        TColor focusInner = clBlack;
    };

    // The longest bevel, rib or spacing a front end publishes: as long as any widget or item may be,
    // so that no face is cut short, and short enough that every sum of lengths, at any device-pixel
    // ratio a screen has, stays inside an int.
    static constexpr int kLongestLength = (1 << 24) - 1;
    static int ClampLength(int length) {
        return length < 0 ? 0 : length > kLongestLength ? kLongestLength : length;
    }

    // Composes the face in the bitmap, which takes the look's size: the frame comes over in one block
    // copy and the ribs are filled in over it, straight into the rows.
    void Compose(TBitmap& bitmap, const Look& look);

    // A look given in logical pixels, its ribs turned by `offset` logical pixels however long the
    // travel, as a window shows it at `ratio` device pixels to a logical one: every length is scaled
    // and rounded on its own, so no rib falls between two device pixels.
    static Look AtDevicePixels(Look look, std::int64_t offset, double ratio);

  private:
    struct Run {
        std::int32_t first;
        std::int32_t last;
    };

    // Gives the bitmap the look's size and answers the frame drawn for the look.
    const TBitmap& ResizeAndDrawFrame(TBitmap& bitmap, const Look& look);
    void FindRibs(const Look& look);
    void PaintFocus(TCanvas& canvas, const Look& look);

    TWheelFrame frame_;
    TWheelArcs arcs_;
    // The runs of rib lines along the axis, found afresh at each paint; kept to spare the allocation.
    std::vector<Run> ribs_;
};

}  // namespace ClassLib
