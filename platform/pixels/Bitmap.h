// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pixels/Color.h"

namespace ClassLib {

class TCanvas;

enum TPixelFormat { pf32bit };

// A bitmap of 32-bit pixels. Each pixel is stored as 0xFFRRGGBB, the layout a screen image takes
// without conversion; Pixel and SetPixel speak plain TColor values.
class TBitmap {
  public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Resizing keeps the pixels both sizes share and makes the new ones white.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    TPixelFormat PixelFormat = pf32bit;

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Handing out a writable row counts as a change of the pixels, whether or not it is written.
    std::uint32_t* ScanLine(int y) {
        ++version_;
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    const std::uint32_t* ScanLine(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }

    TCanvas& Canvas();

    // Which bitmap this is, never the same for two bitmaps of a process, and a count that grows
    // whenever its pixels may have changed: while both stay the same, it holds just what it held.
    std::uint64_t Identity() const { return identity_; }
    std::uint64_t Version() const { return version_; }

    static constexpr std::uint32_t StoredPixel(TColor plain) {
        return 0xFF000000u | (plain & 0xFFu) << 16 | (plain & 0xFF00u) | (plain >> 16 & 0xFFu);
    }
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
