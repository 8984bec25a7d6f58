// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "app/CatsEye.h"
#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Canvas.h"

// What the image holds before a drawing: neither of the eye's colours nor the outline's.
inline constexpr ClassLib::TColor kBefore = ClassLib::clSilver;

// The half-width of the disc's chord on row y, worked out in whole numbers: the k whose square lies
// nearest to r² − (y − r)², that is k² − k < d ≤ k² + k. None when the row misses the disc.
inline std::optional<int> ChordHalf(int r, int y) {
    const long long d = static_cast<long long>(r) * r - static_cast<long long>(y - r) * (y - r);
    if (d < 0) return std::nullopt;
    long long k = 0;
    while (k * k + k < d) ++k;
    return static_cast<int>(k);
}

inline bool InChord(int r, int x, int y) {
    const std::optional<int> half = ChordHalf(r, y);
    return half && x >= r - *half && x < r + *half;
}

// A canvas that also copies each row a run paints, as it stands once that run is done. The outline
// is the one thing drawn with a clear brush, so the copy shows the runs without it.
class TRunRecorder : public ClassLib::TCanvas {
  public:
    TRunRecorder(ClassLib::TBitmap& target, ClassLib::TBitmap& runs)
        : ClassLib::TCanvas(target), runs_(runs) {}

  protected:
    void Changed(const ClassLib::TRect&) override {
        if (Brush.Style == ClassLib::bsClear) return;
        const int y = PenPos().Y;
        const std::uint32_t* from = Target().ScanLine(y);
        std::copy(from, from + Target().Width(), runs_.ScanLine(y));
    }

  private:
    ClassLib::TBitmap& runs_;
};

// An image filled with kBefore, drawn on once; `runs` shows the image before the outline.
struct TDrawnEye {
    TDrawnEye(int width, int height) : image(width, height), runs(width, height) {
        Fill(image);
        Fill(runs);
    }

    // Drawn as separate runs, so that the recorder sees each one.
    void Draw(std::uint8_t p) {
        TRunRecorder canvas(image, runs);
        DrawCatsEyeByRunsOn(canvas, image.Width(), image.Height(), p);
    }

    static void Fill(ClassLib::TBitmap& bitmap) {
        bitmap.Canvas().Brush = ClassLib::TBrush{kBefore, ClassLib::bsSolid};
        bitmap.Canvas().FillRect(ClassLib::Rect(0, 0, bitmap.Width(), bitmap.Height()));
    }

    ClassLib::TBitmap image;
    ClassLib::TBitmap runs;
};

// The first pixel where two bitmaps of one size differ, or "" when none does.
inline std::string FirstDifference(const ClassLib::TBitmap& actual, const ClassLib::TBitmap& expected) {
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (actual.Pixel(x, y) != expected.Pixel(x, y)) {
                std::ostringstream where;
                where << "(" << x << ", " << y << ") is " << actual.Pixel(x, y) << ", expected "
                      << expected.Pixel(x, y);
                return where.str();
            }
    return "";
}
