// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QRect>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class QImage;
namespace ClassLib {
class TBitmap;
}

// A rectangle of screen pixels held as 0xFFRRGGBB, the layout TBitmap stores, so what the X server
// shows and what a canvas draws compare directly.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    static Picture Filled(int width, int height, std::uint32_t pixel);
    static Picture Of(const ClassLib::TBitmap& bitmap);
    static Picture Of(const QImage& image);
    // An `xwd` dump of a depth-24 window; throws std::runtime_error for any other layout.
    static Picture FromXwd(const QByteArray& dump);

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Picture Crop(const QRect& area) const;
    bool IsUniform(std::uint32_t pixel) const;
    QImage ToImage() const;

    bool operator==(const Picture&) const = default;
};

// Where and how two pictures first differ, or "" when they are the same.
std::string FirstDifference(const Picture& actual, const Picture& expected);

// Keeps a failed comparison readable: the pixels themselves are told by FirstDifference.
inline void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.width << "x" << picture.height << " picture";
}
