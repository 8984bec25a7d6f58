// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Any look, raw or as a front end scales it to device pixels: the row writer and the canvas
// drawing give the same face, within the bitmap and in time.
#include <cstdlib>

#include "platform/core/WheelFace.h"
#include "tests/core/WheelFaceByCanvas.h"
#include "tests/fuzz/FuzzInput.h"

using namespace ClassLib;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    TWheelFace::Look look;
    look.width = in.Take<std::uint8_t>() % 97;
    look.height = in.Take<std::uint8_t>() % 97;
    const std::uint8_t flags = in.Take<std::uint8_t>();
    look.vertical = flags & 1;
    look.borderwidth = in.Take<std::int32_t>();
    look.notchwidth = in.Take<std::int32_t>();
    look.notchSpacing = in.Take<std::int32_t>();
    look.offset = in.Take<std::int32_t>();
    look.focusLine = in.Take<std::int32_t>();
    look.background = clSilver;
    look.bevelTopLeft = clGray;
    look.bevelBottomRight = clBlack;
    look.notch = clRed;
    if (flags & 2) {
        // As the widget and the item pass it: lengths held by the front end, scaled to the screen.
        for (int* length : {&look.borderwidth, &look.notchwidth, &look.notchSpacing})
            *length = TWheelFace::ClampLength(*length);
        const double ratio = 1.0 + (flags >> 2) / 16.0;
        const std::int64_t offset = in.Take<std::int64_t>();
        const int width = look.width;
        const int height = look.height;
        look = TWheelFace::AtDevicePixels(look, offset, ratio);
        if (look.width > 2 * width + 1 || look.height > 2 * height + 1) return 0;
    }
    TWheelFace rows;
    TBitmap byRows;
    TBitmap byCanvas;
    rows.Compose(byRows, look);
    DrawWheelFaceByCanvas(byCanvas, look);
    for (int y = 0; y < byRows.Height(); ++y)
        for (int x = 0; x < byRows.Width(); ++x)
            if (byRows.Pixel(x, y) != byCanvas.Pixel(x, y)) std::abort();
    return 0;
}
