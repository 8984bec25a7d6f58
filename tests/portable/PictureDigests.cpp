// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Draws a fixed set of pictures with the drawing arithmetic and writes one digest line for each, to
// the file named by its argument or else to standard output, so that builds for different
// processors and by different compilers can be compared line by line: the eye for every percentage
// a byte holds at many sizes, and the arcs and rib lines of wheels of many lengths.

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/CatsEye.h"
#include "platform/core/WheelArcs.h"
#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/Rect.h"

using namespace ClassLib;

namespace {

// FNV-1a taken a word at a time: any one changed word changes the digest, and several cancel out
// only by an extreme chance.
class TDigest {
  public:
    void Add(std::uint64_t word) { value_ = (value_ ^ word) * 0x100000001B3u; }
    unsigned long long Value() const { return value_; }

  private:
    std::uint64_t value_ = 0xCBF29CE484222325u;
};

// The eye's side lengths: every one from 1 up, where each pixel of radius counts, then the window's
// sizes at several text heights, the 16-bit limits the eye was first drawn under, and larger ones.
std::vector<int> EyeSizes() {
    std::vector<int> sizes;
    for (int size = 1; size <= 64; ++size) sizes.push_back(size);
    for (const int size :
         {99, 100, 111, 112, 145, 167, 168, 223, 256, 362, 363, 364, 511, 1000, 1001, 2047, 3001})
        sizes.push_back(size);
    return sizes;
}

// Wheel lengths: every one up to a window's worth, then longer ones past the 16-bit arcs.
std::vector<std::int32_t> WheelLengths() {
    std::vector<std::int32_t> lengths;
    for (std::int32_t length = 1; length <= 600; ++length) lengths.push_back(length);
    for (const std::int32_t length : {1000, 1001, 2048, 4001, 8000, 20862, 65537}) lengths.push_back(length);
    return lengths;
}

void PrintEyes(std::FILE* out) {
    for (const int size : EyeSizes()) {
        TBitmap image(size, size);
        TCanvas& canvas = image.Canvas();
        for (int p = 0; p <= 255; ++p) {
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = clSilver;
            canvas.FillRect(Rect(0, 0, size, size));
            TCatsEyePainter().Draw(canvas, size, size, static_cast<std::uint8_t>(p));
            TDigest digest;
            for (int y = 0; y < size; ++y) {
                const std::uint32_t* row = image.ScanLine(y);
                for (int x = 0; x < size; ++x) digest.Add(row[x]);
            }
            std::fprintf(out, "eye %d %d %016llx\n", size, p, digest.Value());
        }
    }
}

// The arcs of every line, and the runs of rib lines for a few looks and offsets.
void PrintWheels(std::FILE* out) {
    TWheelArcs arcs;
    for (const std::int32_t length : WheelLengths()) {
        TDigest table;
        for (const std::int64_t arc : arcs.LineArcs(length)) table.Add(static_cast<std::uint64_t>(arc));
        TDigest ribs;
        for (const std::int32_t offset : {0, 1, 403, -5})
            for (const auto& [notchwidth, period] : {std::pair{5, 10}, std::pair{3, 7}, std::pair{1, 2}})
                arcs.ForEachRib(
                    length, 0, length, offset, notchwidth, period,
                    [&](std::int32_t first, std::int32_t last) {
                        ribs.Add(static_cast<std::uint64_t>(first) << 32 | static_cast<std::uint32_t>(last));
                    });
        std::fprintf(out, "arcs %d %016llx ribs %016llx\n", length, table.Value(), ribs.Value());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::FILE* out = argc > 1 ? std::fopen(argv[1], "w") : stdout;
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    PrintEyes(out);
    PrintWheels(out);
    return std::fclose(out) == 0 ? 0 : 1;
}
