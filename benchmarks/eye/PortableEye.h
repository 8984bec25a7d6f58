// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <memory>

namespace ClassLib {
class TCanvas;
}

// The window's eye painter as a build with QUOR_PORTABLE_ARITHMETIC has it, beside the native one.
class TPortableCatsEyePainter {
  public:
    TPortableCatsEyePainter();
    ~TPortableCatsEyePainter();
    TPortableCatsEyePainter(const TPortableCatsEyePainter&) = delete;
    TPortableCatsEyePainter& operator=(const TPortableCatsEyePainter&) = delete;

    void Draw(ClassLib::TCanvas& canvas, int imageWidth, int imageHeight, std::uint8_t p);

  private:
    struct TPainter;
    std::unique_ptr<TPainter> painter_;
};
