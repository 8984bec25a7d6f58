// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "tests/program/Picture.h"

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "platform/pixels/Bitmap.h"

using namespace ClassLib;

namespace {

// Turns pixels from three sources, a drawn bitmap, a Qt image and a raw X window dump, into one
// form: rows from the top down with no padding, one 32-bit word a pixel. Since every source ends
// in the same layout, pictures can be cropped, compared word by word and turned back into a Qt
// image for saving. When two differ, the first unequal pixel is reported as six hex digits of
// colour.
std::string Hex(std::uint32_t pixel) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", pixel & 0xFFFFFFu);
    return text;
}

}  // namespace

Picture Picture::Filled(int width, int height, std::uint32_t pixel) {
    // The width is widened before the multiplication, so the pixel count is not worked out in int.
    return Picture{width, height,
                   std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel)};
}

Picture Picture::Of(const TBitmap& bitmap) {
    Picture picture{bitmap.Width(), bitmap.Height(), {}};
    // Copied a row at a time, so nothing is assumed about how the bitmap's rows follow one another
    // in memory.
    for (int y = 0; y < bitmap.Height(); ++y)
        picture.pixels.insert(picture.pixels.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.Width());
    return picture;
}

Picture Picture::Of(const QImage& image) {
    // The conversion makes each pixel a 32-bit word with 0xFF on top, which the cast below relies
    // on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Picture picture{rgb.width(), rgb.height(), {}};
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        picture.pixels.insert(picture.pixels.end(), line, line + rgb.width());
    }
    return picture;
}

Picture Picture::FromXwd(const QByteArray& dump) {
    // The header is 25 big-endian 32-bit fields, followed by the window's name, the colour map and
    // the pixels.
    constexpr int kFields = 25;
    // Must come before the first field is read, as the reader below does no bounds check.
    if (dump.size() < kFields * 4) throw std::runtime_error("xwd dump too short");
    const auto field = [&](int index) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(dump.constData()) + index * 4;
        return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
               bytes[3];
    };
    const std::uint32_t headerSize = field(0), format = field(2), width = field(4), height = field(5);
    const std::uint32_t byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12);
    const std::uint32_t red = field(14), green = field(15), blue = field(16), colours = field(19);
    // The byte picks in the pixel loop hold only for this depth and these masks.
    if (format != 2 || bitsPerPixel != 32 || red != 0xFF0000u || green != 0xFF00u || blue != 0xFFu)
        throw std::runtime_error("xwd dump is not a 32-bit RGB image");
    // Each colour map entry takes 12 bytes: a header of 107 bytes and 256 colours put the pixels
    // at 107 + 3072 = 3179.
    const std::size_t start = headerSize + std::size_t{colours} * 12;
    if (static_cast<std::size_t>(dump.size()) < start + std::size_t{bytesPerLine} * height)
        throw std::runtime_error("xwd dump is cut short");

    Picture picture = Filled(static_cast<int>(width), static_cast<int>(height), 0);
    for (std::uint32_t y = 0; y < height; ++y) {
        // Rows are bytesPerLine apart, which may be more than width * 4.
        const auto* line =
            reinterpret_cast<const unsigned char*>(dump.constData()) + start + y * bytesPerLine;
        for (std::uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = line + x * 4;
            // Byte order 0 stores blue first, so the bytes 10 20 30 00 give 0x302010; otherwise
            // the unused byte leads and red follows it.
            const std::uint32_t value = byteOrder == 0 ? std::uint32_t{p[2]} << 16 | p[1] << 8 | p[0]
                                                       : std::uint32_t{p[1]} << 16 | p[2] << 8 | p[3];
            // The dump's fourth byte is ignored and 0xFF set instead, because comparisons take in
            // the whole word.
            picture.pixels[y * width + x] = 0xFF000000u | value;
        }
    }
    return picture;
}

// The area must lie inside the picture, as nothing is clipped.
Picture Picture::Crop(const QRect& area) const {
    Picture part{area.width(), area.height(), {}};
    // QRect's bottom() is the last row inside it: top 24 and height 100 give rows 24 to 123.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto line = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
        part.pixels.insert(part.pixels.end(), line + area.left(), line + area.left() + area.width());
    }
    return part;
}

// True for a picture without pixels; the top byte counts too.
bool Picture::IsUniform(std::uint32_t pixel) const {
    return std::all_of(pixels.begin(), pixels.end(), [pixel](std::uint32_t p) { return p == pixel; });
}

QImage Picture::ToImage() const {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    return image;
}

std::string FirstDifference(const Picture& actual, const Picture& expected) {
    std::ostringstream difference;
    // Sizes are settled first, since the loop below indexes both pictures by the expected one's
    // bounds.
    if (actual.width != expected.width || actual.height != expected.height) {
        difference << "size " << actual.width << "x" << actual.height << ", expected " << expected.width
                   << "x" << expected.height;
        return difference.str();
    }
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (actual.At(x, y) != expected.At(x, y)) {
                difference << "(" << x << ", " << y << ") is " << Hex(actual.At(x, y)) << ", expected "
                           << Hex(expected.At(x, y));
                return difference.str();
            }
    return "";
}
