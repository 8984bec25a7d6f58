// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "app/CatsEye.h"
#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/ExtendedArithmetic.h"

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

// The eye for p as its rules define it, painted pixel by pixel over the whole bitmap, the image: each
// row's chord is white above the row where the sector's edges meet the circle and red below it; the
// rows between that row and the centre row are the other colour between the edges, which lie
// round((y − r) × slope) columns either side of the centre, and then the outline goes over them.
// The sector's half-angle, slope and cosine are the eye's own numbers, kept in the precisions that
// decide where its edges land.
inline void PaintExpectedEye(ClassLib::TBitmap& image, std::uint8_t p) {
    namespace Arithmetic = ClassLib::Arithmetic;
    using Arithmetic::TExtended;
    const float angle = static_cast<float>(TExtended(p) * Arithmetic::Hundredth() * Arithmetic::Pi());
    const float slope = p == 50 ? 10000.0f : static_cast<float>(Arithmetic::Tan(TExtended(angle)));
    const int r = image.Width() / 2;
    const long long meet = Arithmetic::RoundHalfEven((Arithmetic::Cos(TExtended(angle)) + 1) * TExtended(r));
    for (int y = 0; y < image.Height(); ++y) {
        const std::optional<int> half = ChordHalf(r, y);
        if (!half) continue;
        const bool belowMeet = y > meet;
        const bool belowCentre = y > r;
        const ClassLib::TColor outer = belowMeet ? ClassLib::clRed : ClassLib::clWhite;
        const ClassLib::TColor inner = belowMeet ? ClassLib::clWhite : ClassLib::clRed;
        // The product of a row number and a float is exact in a double, so this rounds it once.
        const long long edge = std::llrint(static_cast<double>(y - r) * static_cast<double>(slope));
        const long long wedge = belowMeet == belowCentre ? 0 : std::clamp<long long>(edge, 0, *half);
        for (int x = r - *half; x < r + *half; ++x)
            image.SetPixel(x, y, x >= r - wedge && x < r + wedge ? inner : outer);
    }
    ClassLib::TCanvas& outline = image.Canvas();
    outline.Brush.Style = ClassLib::bsClear;
    outline.Pen.Color = ClassLib::clBlack;
    outline.Ellipse(0, 0, image.Width(), image.Height());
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
