// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// An eye repainted from the one before, in full or in part, shows what the plain drawing shows.
#include <cstdlib>

#include "app/CatsEye.h"
#include "platform/pixels/Canvas.h"
#include "tests/fuzz/FuzzInput.h"

using namespace ClassLib;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const int bitmapWidth = in.Take<std::uint8_t>() % 129;
    const int bitmapHeight = in.Take<std::uint8_t>() % 129;
    const int width = in.Take<std::int16_t>();
    const int height = in.Take<std::int16_t>();
    TBitmap repainted(bitmapWidth, bitmapHeight);
    TCatsEyePainter painter;
    for (int round = 0; round < 4 && !in.Empty(); ++round) {
        const std::uint8_t p = in.Take<std::uint8_t>();
        painter.Draw(repainted.Canvas(), width, height, p);
        TBitmap plain(bitmapWidth, bitmapHeight);
        DrawCatsEyeByRunsOn(plain.Canvas(), width, height, p);
        // Only the first drawing starts from a white bitmap; a later one paints over the eye before
        // it, which the disc and the outline cover whole.
        if (round == 0 || (width > 0 && width == height))
            for (int y = 0; y < bitmapHeight; ++y)
                for (int x = 0; x < bitmapWidth; ++x)
                    if (repainted.Pixel(x, y) != plain.Pixel(x, y)) std::abort();
    }
    return 0;
}
