// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ClassLib {

/// Writes pixel over [first, last), four pixels to a store. Long runs go 32 pixels to a loop step,
/// so that a row of a drawing ends its loop after few steps; a run's ragged end is covered by stores
/// that overlap what is already written.
inline void FillPixels(std::uint32_t* first, std::uint32_t* last, std::uint32_t pixel) {
    const std::ptrdiff_t count = last - first;
    if (count < 4) {
        if (count > 0) first[0] = last[-1] = pixel;
        if (count > 2) first[1] = pixel;
        return;
    }
    const std::uint32_t quad[4] = {pixel, pixel, pixel, pixel};
    if (count < 8) {
        std::memcpy(first, quad, sizeof quad);
        std::memcpy(last - 4, quad, sizeof quad);
        return;
    }
    for (; last - first > 32; first += 32)
        for (int i = 0; i < 32; i += 4) std::memcpy(first + i, quad, sizeof quad);
    if (last - first > 16) {
        for (int i = 0; i < 16; i += 4) std::memcpy(first + i, quad, sizeof quad);
        first += 16;
    }
    if (last - first > 8) {
        std::memcpy(first, quad, sizeof quad);
        std::memcpy(first + 4, quad, sizeof quad);
    }
    std::memcpy(last - 8, quad, sizeof quad);
    std::memcpy(last - 4, quad, sizeof quad);
}

/// Writes pixel over one to four pixels from first. Most pieces of an ellipse's ring are one or two
/// pixels long, row after row, and take one store or two; the longer ones come in stretches of rows
/// near the ring's ends, so the branches on the length are mostly foreseen.
inline void FillFewPixels(std::uint32_t* first, std::ptrdiff_t count, std::uint32_t pixel) {
    first[0] = pixel;
    if (count > 1) {
        first[count - 1] = pixel;
        if (count > 2) first[1] = first[2] = pixel;
    }
}

}  // namespace ClassLib
