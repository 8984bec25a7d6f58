// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Lines, rectangles, ellipses and copies at any coordinates stay inside their bitmap.
#include "platform/pixels/Canvas.h"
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
        // A pen is kept to what a bitmap of this size can show.
        canvas.Pen.Width = in.Take<std::uint8_t>() % 9;
        canvas.Pen.Color = static_cast<TColor>(in.Take<std::uint32_t>() & 0xffffff);
        canvas.Brush.Style = kind & 8 ? bsClear : bsSolid;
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
