// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>

#include "benchmarks/plainqt/SliderHandle.h"
#include "benchmarks/support/Ratio.h"
#include "platform/pixels/Canvas.h"
#include "tests/support/SendMouse.h"
#include "widget/quorthumbwheel.h"
#include "widget/quorthumbwheel_p.h"

using namespace ClassLib;

namespace {

constexpr QRect kPlace(35, 20, 30, 120);

// A window that holds one upright slider, of the wheel's default size.
template <typename Slider>
struct TOneSliderWindow {
    TOneSliderWindow() : slider(new Slider(&window)) {
        window.resize(100, 160);
        slider->setOrientation(Qt::Vertical);
        slider->setGeometry(kPlace);
        QObject::connect(slider, &QAbstractSlider::valueChanged, [this](int) { ++changes; });
        window.show();
        QApplication::processEvents();
    }

    QWidget window;
    Slider* slider;
    int changes = 0;
};

// Drags the slider, pressed at `pointer`, by `pixels` up or down a step at a time, turning back at
// each end of its range; after each move the event loop runs until the screen shows it.
template <typename Slider>
void DragSteps(benchmark::State& state, TOneSliderWindow<Slider>& window, QPoint pointer, int pixels) {
    Slider& slider = *window.slider;
    SendMouse(slider, QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
    if (!slider.isSliderDown()) state.SkipWithError("the press did not take the slider");
    int step = -pixels;
    for (auto _ : state) {
        if (slider.value() == slider.maximum()) step = pixels;
        if (slider.value() == slider.minimum()) step = -pixels;
        pointer.ry() += step;
        SendMouse(slider, QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    SendMouse(slider, QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton);
    // One value per step on both sides, so that both do the same work for the screen.
    state.counters["changes_per_step"] =
        static_cast<double>(window.changes) / static_cast<double>(state.iterations());
}

// One drag step: pixelsPerStep pixels of travel, one value, the face rolled and repainted.
void BM_ThumbWheelDragStep(benchmark::State& state) {
    TOneSliderWindow<QuorThumbWheel> window;
    window.slider->setRange(0, 100);
    DragSteps(state, window, window.slider->rect().center(), window.slider->pixelsPerStep());
}
// Timed by the processor time of the whole program, as the demonstrator's drag step is: on the
// offscreen platform all of a step's work is done in this process, and the waits for the next frame
// are not work.
BENCHMARK(BM_ThumbWheelDragStep)->MeasureProcessCPUTime();

// The same step on Qt's slider: its handle dragged by one pixel, over a range of one value a pixel.
void BM_QSliderDragStep(benchmark::State& state) {
    TOneSliderWindow<QSlider> window;
    window.slider->setRange(0, HandleTravel(*window.slider));
    DragSteps(state, window, HandleCentre(*window.slider), 1);
}
BENCHMARK(BM_QSliderDragStep)->MeasureProcessCPUTime();

// The face composed for each value in turn, as a paint composes it.
void BM_ThumbWheelFace(benchmark::State& state) {
    QWidget host;
    auto* wheel = new QuorThumbWheel(&host);
    wheel->setGeometry(kPlace);
    wheel->setRange(0, 100);
    QuorThumbWheelPrivate& d = QuorThumbWheelPrivate::Of(*wheel);
    TBitmap bitmap;
    int value = 0;
    for (auto _ : state) {
        wheel->setValue(value);
        d.Compose(bitmap, d.FaceRect().size(), 1.0);
        benchmark::DoNotOptimize(bitmap.ScanLine(0));
        benchmark::ClobberMemory();
        value = (value + 1) % 101;
    }
}
BENCHMARK(BM_ThumbWheelFace);

void BM_FillThumbWheelBitmap(benchmark::State& state) {
    TBitmap bitmap(kPlace.width(), kPlace.height());
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = clSilver;
    for (auto _ : state) {
        canvas.FillRect(Rect(0, 0, kPlace.width(), kPlace.height()));
        benchmark::DoNotOptimize(bitmap.ScanLine(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillThumbWheelBitmap);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksAndPrintRatios(
        argc, argv,
        {{"thumbwheel_dragstep_vs_qslider", "BM_ThumbWheelDragStep", "BM_QSliderDragStep",
          TTimeBase::processor},
         {"thumbwheel_face_vs_fill", "BM_ThumbWheelFace", "BM_FillThumbWheelBitmap", TTimeBase::processor}});
}
