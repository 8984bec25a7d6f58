#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "app/Unit1.h"
#include "benchmarks/support/Ratio.h"
#include "platform/glue/Application.h"
#include "platform/pixels/Canvas.h"
#include "tests/support/SendMouse.h"

namespace {

// One step of a drag through the window: a move of one whole position, so the wheel raises
// onChange, the eye and the read-out are redrawn, the wheel repaints its face, and all of it reaches
// the screen before the next step.
void BM_DragStep(benchmark::State& state) {
    TForm1 window;
    window.show();
    QApplication::processEvents();
    TQuorRotationBtn& wheel = *window.percBtn;
    const int pixelsPerPosition = wheel.pixelratio();
    int facePaints = 0;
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
    // One per step: the drag move composes the face and the repaint only copies it.
    state.counters["face_paints_per_step"] =
        static_cast<double>(facePaints) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DragStep);

// The window's image is 145 × 145 and its wheel 30 × 100.
void BM_FillImageAndWheel(benchmark::State& state) {
    TBitmap image(145, 145);
    TBitmap wheel(30, 100);
    image.Canvas().Brush.Color = clWhite;
    wheel.Canvas().Brush.Color = clSilver;
    for (auto _ : state) {
        image.Canvas().FillRect(Rect(0, 0, image.Width(), image.Height()));
        wheel.Canvas().FillRect(Rect(0, 0, wheel.Width(), wheel.Height()));
        benchmark::DoNotOptimize(image.ScanLine(0));
        benchmark::DoNotOptimize(wheel.ScanLine(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillImageAndWheel);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("catseye"));
    return RunBenchmarksAndPrintRatios(argc, argv,
                                       {{"dragstep_vs_fill", "BM_DragStep", "BM_FillImageAndWheel"}});
}
