// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// A window of a thousand QuorThumbWheels against the same window of QSliders and of plain QWidgets:
// the time to show it and paint its first frame, and the heap each control keeps.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QSlider>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "benchmarks/support/HeapInUse.h"
#include "benchmarks/support/Ratio.h"
#include "widget/quorthumbwheel.h"

namespace {

constexpr int kCount = 1000;
constexpr int kColumns = 50;
constexpr QSize kSize(30, 120);

// Counts the paint events of the widget it watches.
class TPaintCount : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A window of kCount controls of the wheel's default size in rows of kColumns, upright where the
// control has an orientation.
template <typename Control>
class TManyControlsWindow {
  public:
    TManyControlsWindow() {
        Control* control = nullptr;
        for (int i = 0; i < kCount; ++i) {
            control = new Control(&window);
            if constexpr (std::is_base_of_v<QAbstractSlider, Control>) control->setOrientation(Qt::Vertical);
            control->setGeometry(QRect(
                QPoint(i % kColumns * (kSize.width() + 2), i / kColumns * (kSize.height() + 2)), kSize));
        }
        // The last child is the last one painted.
        control->installEventFilter(&lastPainted);
        window.resize(kColumns * (kSize.width() + 2),
                      (kCount + kColumns - 1) / kColumns * (kSize.height() + 2));
    }

    // Shows the window and runs the event loop until its first frame is painted and flushed.
    void ShowAndPaint() {
        window.show();
        while (lastPainted.paints == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    TPaintCount lastPainted;
    QWidget window;
};

template <typename Control>
void ShowAndPaint(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TManyControlsWindow<Control>>();
        state.ResumeTiming();
        window->ShowAndPaint();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// Timed by the processor time of the whole program, as the drag steps are: on the offscreen platform
// all of the work is done in this process, and the waits for a frame are not work.
void BM_ThumbWheelsShow(benchmark::State& state) {
    ShowAndPaint<QuorThumbWheel>(state);
}
BENCHMARK(BM_ThumbWheelsShow)->MeasureProcessCPUTime();

void BM_QSlidersShow(benchmark::State& state) {
    ShowAndPaint<QSlider>(state);
}
BENCHMARK(BM_QSlidersShow)->MeasureProcessCPUTime();

// The heap a window of kCount controls holds once shown and painted, per control, in KiB.
template <typename Control>
double KiBEach() {
    const std::size_t before = HeapInUse();
    TManyControlsWindow<Control> window;
    window.ShowAndPaint();
    const std::size_t after = HeapInUse();
    return (static_cast<double>(after) - static_cast<double>(before)) / kCount / 1024.0;
}

// What each control keeps above a plain QWidget, measured a window of each at a time.
void BM_HeapOverQWidget(benchmark::State& state) {
    double wheel = 0;
    double slider = 0;
    for (auto _ : state) {
        const double widget = KiBEach<QWidget>();
        wheel = KiBEach<QuorThumbWheel>() - widget;
        slider = KiBEach<QSlider>() - widget;
    }
    state.counters["thumbwheel_kib"] = wheel;
    state.counters["qslider_kib"] = slider;
}
BENCHMARK(BM_HeapOverQWidget)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarksAndPrintRatios(
        argc, argv,
        {{"thumbwheels_show_vs_qsliders", "BM_ThumbWheelsShow", "BM_QSlidersShow", TTimeBase::processor}},
        {{"thumbwheel_memory_kib_over_qwidget", "thumbwheel_kib", "BM_HeapOverQWidget", ""}});
}
