// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/pixels/Bitmap.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <utility>

#include "platform/pixels/Canvas.h"
#include "platform/pixels/OutOfResources.h"

namespace ClassLib {

namespace {

// Numbers each bitmap from a process-wide counter and keeps its pixels in one block, row after
// row. A resize builds a new block and counts as one change of version, while the canvas is made
// on first request.
std::uint64_t NewIdentity() {
    static std::atomic<std::uint64_t> made{0};
    return made.fetch_add(1, std::memory_order_relaxed);
}

// The pixel count of two sides below 2³¹ fits 64 bits. A count the vector cannot hold, or memory
// the system cannot give, is the platform's error, raised before the bitmap changes.
std::vector<std::uint32_t> WhitePixels(int width, int height) {
    const std::uint64_t count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    std::vector<std::uint32_t> pixels;
    if (count > pixels.max_size()) throw EOutOfResources();
    try {
        pixels.assign(static_cast<std::size_t>(count), TBitmap::StoredPixel(clWhite));
    } catch (const std::bad_alloc&) {
        throw EOutOfResources();
    }
    return pixels;
}

}  // namespace

TBitmap::TBitmap() : identity_(NewIdentity()) {}

TBitmap::TBitmap(int width, int height) : identity_(NewIdentity()) {
    SetSize(width, height);
}

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int width) {
    SetSize(width, height_);
}

void TBitmap::SetHeight(int height) {
    SetSize(width_, height);
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    std::vector<std::uint32_t> resized = WhitePixels(width, height);
    const int keptWidth = std::min(width, width_);
    // Rows of no pixels need no copying, however many there are.
    const int keptHeight = keptWidth > 0 ? std::min(height, height_) : 0;
    for (int y = 0; y < keptHeight; ++y) {
        const auto* from = std::as_const(*this).ScanLine(y);
        std::copy(from, from + keptWidth, resized.data() + static_cast<std::size_t>(y) * width);
    }
    pixels_ = std::move(resized);
    ++version_;
    width_ = width;
    height_ = height;
}

TColor TBitmap::Pixel(int x, int y) const {
    if (!Contains(x, y)) return clBlack;
    return PlainColor(ScanLine(y)[x]);
}

void TBitmap::SetPixel(int x, int y, TColor color) {
    // A point outside is ignored and leaves the version as it was.
    if (Contains(x, y)) ScanLine(y)[x] = StoredPixel(ColorToRGB(color));
}

TCanvas& TBitmap::Canvas() {
    if (!canvas_) canvas_ = std::make_unique<TCanvas>(*this);
    return *canvas_;
}

}  // namespace ClassLib
