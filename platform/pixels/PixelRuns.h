#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Writes pixel over [first, last). Whole runs go out four pixels to a store; a run's ragged end is
// covered by one more store that overlaps what is already written.
inline void FillPixels(std::uint32_t* first, std::uint32_t* last, std::uint32_t pixel) {
    const std::ptrdiff_t count = last - first;
    if (count < 4) {
        if (count > 0) first[0] = last[-1] = pixel;
        if (count > 2) first[1] = pixel;
        return;
    }
    const std::uint32_t quad[4] = {pixel, pixel, pixel, pixel};
    for (; last - first >= 8; first += 8) {
        std::memcpy(first, quad, sizeof quad);
        std::memcpy(first + 4, quad, sizeof quad);
    }
    if (last - first >= 4) std::memcpy(first, quad, sizeof quad);
    std::memcpy(last - 4, quad, sizeof quad);
}
