// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Lines, rectangles, ellipses and copies at any coordinates stay inside their bitmap, whose size
// may change to any at all.
#include <algorithm>
#include <cstdlib>

#include "platform/pixels/Canvas.h"
#include "platform/pixels/OutOfResources.h"
#include "tests/fuzz/FuzzInput.h"

using namespace ClassLib;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    TBitmap target(in.Take<std::uint8_t>() % 65, in.Take<std::uint8_t>() % 65);
    TBitmap source(in.Take<std::uint8_t>() % 17, in.Take<std::uint8_t>() % 17);
    TCanvas& canvas = target.Canvas();
    for (int op = 0; op < 16 && !in.Empty(); ++op) {
        const std::uint8_t kind = in.Take<std::uint8_t>();
        const int x1 = in.Take<std::int32_t>();
        const int y1 = in.Take<std::int32_t>();
        const int x2 = in.Take<std::int32_t>();
        const int y2 = in.Take<std::int32_t>();
        // Mostly pens a bitmap of this size shows whole; now and then any width at all, which a
        // line must draw in the time of the pixels it reaches.
        canvas.Pen.Width = in.Take<std::uint8_t>() % 9;
        if (kind & 32) canvas.Pen.Width = in.Take<std::int32_t>();
        canvas.Pen.Color = static_cast<TColor>(in.Take<std::uint32_t>() & 0xffffff);
        canvas.Brush.Style = kind & 8 ? bsClear : bsSolid;
        if (kind & 64) {
            // A bitmap of any size: one of a few pixels is made and drawn on, one of more pixels
            // than can be indexed raises the platform's error and is left as it was. Those between
            // would take gigabytes in earnest and are not asked for.
            const std::uint64_t pixels = static_cast<std::uint64_t>(std::max(x2, 0)) * std::max(y2, 0);
            if (pixels <= 4096) {
                target.SetSize(x2, y2);
            } else if (pixels >> 61 != 0) {
                const int width = target.Width();
                try {
                    target.SetSize(x2, y2);
                    std::abort();
                } catch (const EOutOfResources&) {
                    if (target.Width() != width) std::abort();
                }
            }
        }
        switch (kind % 4) {
            case 0:
                canvas.MoveTo(x1, y1);
                canvas.LineTo(x2, y2);
                break;
            case 1:
                canvas.FillRect(Rect(x1, y1, x2, y2));
                break;
            case 2:
                canvas.Ellipse(x1 % 4096, y1 % 4096, x2 % 4096, y2 % 4096);
                break;
            default:
                canvas.Draw(x1, y1, kind & 16 ? target : source);
        }
    }
    return 0;
}
