// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>

#include "app/Unit1.h"
#include "benchmarks/app/QtFloorWindow.h"
#include "benchmarks/plainqt/PlainQtWindow.h"
#include "benchmarks/plainqt/SliderHandle.h"
#include "benchmarks/support/Ratio.h"
#include "platform/glue/Application.h"
#include "tests/support/SendMouse.h"

using namespace ClassLib;

namespace {

double PerStep(int count, const benchmark::State& state) {
    return static_cast<double>(count) / static_cast<double>(state.iterations());
}

// One step of a drag through the window: a move of one whole position, so the wheel raises
// onChange, the eye and the read-out are redrawn, the wheel repaints its face, and all of it reaches
// the screen before the next step.
void BM_DragStep(benchmark::State& state) {
    TForm1 window;
    window.show();
    QApplication::processEvents();
    TQuorRotationBtn& wheel = *window.percBtn;
    const int pixelsPerPosition = wheel.pixelratio();
    int changes = 0;
    int facePaints = 0;
    QObject::connect(&wheel, &TQuorRotationBtn::onChange, [&](QObject*, quint8) { ++changes; });
    QObject::connect(&wheel, &TQuorRotationBtn::onButtonPaint, [&](QObject*) { ++facePaints; });

    QPoint pointer(15, 50);
    SendMouse(wheel, QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
    int step = -pixelsPerPosition;
    for (auto _ : state) {
        if (wheel.position() == wheel.maximum()) step = pixelsPerPosition;
        if (wheel.position() == 0) step = -pixelsPerPosition;
        pointer.ry() += step;
        SendMouse(wheel, QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    SendMouse(wheel, QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton);
    state.counters["changes_per_step"] = PerStep(changes, state);
    // One per step: the drag move composes the face and the repaint only copies it.
    state.counters["face_paints_per_step"] = PerStep(facePaints, state);
}

// The same step with nothing of ours in it: the pointer's move delivered to a widget of the
// window, both areas repainted from prepared images and the read-out's text set, then the event
// loop run.
void BM_QtFloorStep(benchmark::State& state) {
    TQtFloorWindow window;
    window.show();
    QApplication::processEvents();
    QWidget& under = window.Pointed();
    QPoint pointer(15, 50);
    SendMouse(under, QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
    int value = 0;
    int step = -1;
    for (auto _ : state) {
        if (value == 100) step = -1;
        if (value == 0) step = 1;
        value += step;
        pointer.ry() -= step;
        SendMouse(under, QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        window.Step(value);
        QApplication::processEvents();
    }
    SendMouse(under, QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton);
}

// The same step in the window written with Qt's own widgets: the slider's handle dragged by one
// pixel, which moves its value by one or two, so the eye and the read-out are redrawn and the
// slider repaints.
void BM_PlainQtDragStep(benchmark::State& state) {
    TPlainQtWindow window;
    window.show();
    QApplication::processEvents();
    QSlider& slider = window.Slider();
    int changes = 0;
    QObject::connect(&slider, &QSlider::valueChanged, [&](int) { ++changes; });

    QPoint pointer = HandleCentre(slider);
    SendMouse(slider, QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
    if (!slider.isSliderDown()) state.SkipWithError("the press missed the slider's handle");
    int step = -1;
    for (auto _ : state) {
        if (slider.value() == slider.maximum()) step = 1;
        if (slider.value() == slider.minimum()) step = -1;
        pointer.ry() += step;
        SendMouse(slider, QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    SendMouse(slider, QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton);
    state.counters["changes_per_step"] = PerStep(changes, state);
}

// Each step is timed by the processor time of the whole program: Qt may hand a large paint to
// worker threads, whose time the main thread's clock would miss and whose waits the wall clock
// would count, and neither clock of its own tells what the step costs. No X server takes part:
// the window is on the offscreen platform.
BENCHMARK(BM_DragStep)->MeasureProcessCPUTime();
BENCHMARK(BM_QtFloorStep)->MeasureProcessCPUTime();
BENCHMARK(BM_PlainQtDragStep)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("catseye"));
    return RunBenchmarksAndPrintRatios(
        argc, argv,
        {{"dragstep_vs_qt_floor", "BM_DragStep", "BM_QtFloorStep", TTimeBase::processor},
         {"dragstep_vs_plain_qt", "BM_DragStep", "BM_PlainQtDragStep", TTimeBase::processor}});
}
