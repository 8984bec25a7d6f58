// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "benchmarks/support/Ratio.h"
#include "controls/quorRotationBtn.h"
#include "platform/pixels/Canvas.h"

using namespace ClassLib;

namespace {

// The window's wheel: 30 × 100, upright, on a parent as in the program.
void BM_PaintButton(benchmark::State& state) {
    QWidget host;
    auto* wheel = new TQuorRotationBtn(&host);
    wheel->SetBounds(0, 0, 30, 100);
    wheel->setMaximum(100);
    wheel->setPixelratio(4);
    quint8 position = 0;
    for (auto _ : state) {
        wheel->setPosition(position);
        // Wraps after 100, so both ends of the range are drawn, and no two successive iterations
        // set the same position.
        position = static_cast<quint8>((position + 1) % 101);
    }
}
BENCHMARK(BM_PaintButton);

// The reference side of the ratio: one solid fill of a bitmap with the wheel's 30 × 100 pixels.
void BM_FillWheelBitmap(benchmark::State& state) {
    TBitmap bitmap(30, 100);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = clSilver;
    for (auto _ : state) {
        canvas.FillRect(Rect(0, 0, 30, 100));
        // Together with the clobber below, this keeps the compiler from treating the pixel writes
        // as unused and dropping them.
        benchmark::DoNotOptimize(bitmap.ScanLine(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillWheelBitmap);

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the QApplication, which picks its platform plugin when constructed; a
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarksAndPrintRatios(
        argc, argv, {{"paintbutton_vs_fill", "BM_PaintButton", "BM_FillWheelBitmap", TTimeBase::processor}});
}
