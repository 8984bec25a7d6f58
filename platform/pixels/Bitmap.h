// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pixels/Color.h"

namespace ClassLib {

class TCanvas;

/// How a bitmap stores its pixels; there is one way.
enum TPixelFormat {
    pf32bit  ///< 32 bits a pixel.
};

/// A bitmap of 32-bit pixels. Each pixel is stored as 0xFFRRGGBB, the layout a screen image takes
/// without conversion; Pixel and SetPixel speak plain TColor values.
class TBitmap {
  public:
    /// An empty bitmap, 0 by 0 pixels.
    TBitmap();
    /// A white bitmap of the size; a negative side counts as 0. A size whose pixels the system
    /// cannot hold raises EOutOfResources.
    TBitmap(int width, int height);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    /// Columns of pixels.
    int Width() const { return width_; }
    /// Rows of pixels.
    int Height() const { return height_; }
    /// Resizing keeps the pixels both sizes share and makes the new ones white. A size whose
    /// pixels the system cannot hold raises EOutOfResources and leaves the bitmap as it was.
    void SetWidth(int width);
    /// Resizes as SetWidth does.
    void SetHeight(int height);
    /// Resizes as SetWidth does.
    void SetSize(int width, int height);

    /// How the pixels are stored.
    TPixelFormat PixelFormat = pf32bit;

    /// The plain colour of the pixel at (x, y), which must lie inside.
    TColor Pixel(int x, int y) const;
    /// Sets the pixel at (x, y), which must lie inside, to a colour; a system colour is resolved now.
    void SetPixel(int x, int y, TColor color);
    /// Whether (x, y) lies inside the bitmap.
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// The stored pixels of row y, Width() of them (see StoredPixel). Handing out a writable row
    /// counts as a change of the pixels, whether or not it is written.
    std::uint32_t* ScanLine(int y) {
        ++version_;
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    /// The stored pixels of row y, to read.
    const std::uint32_t* ScanLine(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }

    /// The canvas that draws on this bitmap; it lives as long as the bitmap.
    TCanvas& Canvas();

    /// Which bitmap this is, never the same for two bitmaps of a process. With Version(): while
    /// both stay the same, the bitmap holds just what it held.
    std::uint64_t Identity() const { return identity_; }
    /// A count that grows whenever the pixels may have changed.
    std::uint64_t Version() const { return version_; }

    /// The stored form, 0xFFRRGGBB, of a plain colour.
    static constexpr std::uint32_t StoredPixel(TColor plain) {
        return 0xFF000000u | (plain & 0xFFu) << 16 | (plain & 0xFF00u) | (plain >> 16 & 0xFFu);
    }
    /// The plain colour of a stored pixel.
    static constexpr TColor PlainColor(std::uint32_t stored) {
        return (stored & 0xFFu) << 16 | (stored & 0xFF00u) | (stored >> 16 & 0xFFu);
    }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::uint64_t identity_;
    std::uint64_t version_ = 0;
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace ClassLib
