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

    std::uint32_t* ScanLine(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* ScanLine(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }

    TCanvas& Canvas();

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
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace ClassLib
