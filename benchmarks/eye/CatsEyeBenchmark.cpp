// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/CatsEye.h"
#include "benchmarks/eye/PortableEye.h"
#include "benchmarks/support/Ratio.h"
#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Canvas.h"

using namespace ClassLib;

namespace {

constexpr int kSide = 145;

// Walks through every percentage, so wedge rows, whole-chord rows and the split row all count; one
// painter draws them all, as the window's does.
template <typename Painter>
void BM_DrawEye(benchmark::State& state) {
    TBitmap bitmap(kSide, kSide);
    Painter painter;
    std::uint8_t p = 0;
    for (auto _ : state) {
        painter.Draw(bitmap.Canvas(), kSide, kSide, p);
        benchmark::DoNotOptimize(bitmap.ScanLine(kSide / 2));
        benchmark::ClobberMemory();
        p = p == 100 ? 0 : p + 1;
    }
}

void BM_DrawCatsEye(benchmark::State& state) {
    BM_DrawEye<TCatsEyePainter>(state);
}
BENCHMARK(BM_DrawCatsEye);

void BM_DrawPortableCatsEye(benchmark::State& state) {
    BM_DrawEye<TPortableCatsEyePainter>(state);
}
BENCHMARK(BM_DrawPortableCatsEye);

void BM_FillBitmap(benchmark::State& state) {
    TBitmap bitmap(kSide, kSide);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush = TBrush{clWhite, bsSolid};
    for (auto _ : state) {
        canvas.FillRect(Rect(0, 0, kSide, kSide));
        benchmark::DoNotOptimize(bitmap.ScanLine(kSide / 2));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillBitmap);

// The outline alone, as the drawing ends: the share of the drawing that the canvas's ellipse sets.
void BM_Outline(benchmark::State& state) {
    TBitmap bitmap(kSide, kSide);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Style = bsClear;
    for (auto _ : state) {
        canvas.Ellipse(0, 0, kSide, kSide);
        benchmark::DoNotOptimize(bitmap.ScanLine(kSide / 2));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Outline);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksAndPrintRatios(
        argc, argv,
        {{"drawcatseye_vs_fill", "BM_DrawCatsEye", "BM_FillBitmap", TTimeBase::processor},
         {"outline_vs_fill", "BM_Outline", "BM_FillBitmap", TTimeBase::processor},
         {"portable_eye_vs_native_eye", "BM_DrawPortableCatsEye", "BM_DrawCatsEye", TTimeBase::processor}});
}
