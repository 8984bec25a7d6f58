// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// A scene of a thousand ThumbWheels made by a Repeater against the same scene of Qt Quick Controls'
// Sliders, in a program that has shown both before: the time from making the items to the first
// frame that shows them, and the heap they hold then.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstddef>
#include <memory>

#include "benchmarks/quick/ManyItemsScene.h"
#include "benchmarks/support/HeapInUse.h"
#include "benchmarks/support/Ratio.h"

void qml_register_types_QuorRotationBtn();

namespace {

const QByteArray kWheels = ManyWheels();
const QByteArray kSliders = ManySliders();

// One engine for every scene, with each scene's QML compiled once, as a program that shows a scene
// again has it.
class TScenes {
  public:
    QQmlComponent& Of(const QByteArray& qml) {
        QQmlComponent*& component = qml == kWheels ? wheels_ : sliders_;
        if (!component) {
            component = new QQmlComponent(&engine_, &engine_);
            component->setData(qml, QUrl(qml == kWheels ? "qrc:/wheels.qml" : "qrc:/sliders.qml"));
        }
        return *component;
    }

  private:
    QQmlEngine engine_;
    QQmlComponent* wheels_ = nullptr;
    QQmlComponent* sliders_ = nullptr;
};

// Made in main, so that the engine goes before the application.
TScenes* scenes = nullptr;

// A window of the software scene graph that makes the scene's items and shows them.
class TScene {
  public:
    explicit TScene(const QByteArray& qml) : component_(scenes->Of(qml)) {
        window_.resize(kManyItemsWindow);
        QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
    }

    // Makes the items and runs the event loop until the window has shown them.
    void MakeAndShow() {
        root_.reset(component_.create());
        auto* item = qobject_cast<QQuickItem*>(root_.get());
        if (!item) qFatal("%s", qPrintable(component_.errorString()));
        item->setParentItem(window_.contentItem());
        window_.show();
        while (frames_ == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

  private:
    QQmlComponent& component_;
    // The items go before the window that shows them.
    QQuickWindow window_;
    std::unique_ptr<QObject> root_;
    int frames_ = 0;
};

void FirstFrame(benchmark::State& state, const QByteArray& qml) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<TScene>(qml);
        state.ResumeTiming();
        scene->MakeAndShow();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

// Timed by the processor time of the whole program, as the drag steps are: the software scene graph
// renders in this process, and the waits for a frame are not work.
void BM_QuickWheelsFirstFrame(benchmark::State& state) {
    FirstFrame(state, kWheels);
}
BENCHMARK(BM_QuickWheelsFirstFrame)->MeasureProcessCPUTime();

void BM_QuickSlidersFirstFrame(benchmark::State& state) {
    FirstFrame(state, kSliders);
}
BENCHMARK(BM_QuickSlidersFirstFrame)->MeasureProcessCPUTime();

// The heap the scene holds once its first frame is shown, in KiB.
void Heap(benchmark::State& state, const QByteArray& qml) {
    double kib = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        TScene scene(qml);
        scene.MakeAndShow();
        kib = (static_cast<double>(HeapInUse()) - static_cast<double>(before)) / 1024.0;
    }
    state.counters["heap_kib"] = kib;
}

void BM_QuickWheelsHeap(benchmark::State& state) {
    Heap(state, kWheels);
}
BENCHMARK(BM_QuickWheelsHeap)->Iterations(1);

void BM_QuickSlidersHeap(benchmark::State& state) {
    Heap(state, kSliders);
}
BENCHMARK(BM_QuickSlidersHeap)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    qml_register_types_QuorRotationBtn();
    TScenes made;
    scenes = &made;
    return RunBenchmarksAndPrintRatios(
        argc, argv,
        {{"quick_thumbwheels_scene_first_frame_vs_sliders", "BM_QuickWheelsFirstFrame",
          "BM_QuickSlidersFirstFrame", TTimeBase::processor}},
        {{"quick_thumbwheels_scene_heap_vs_sliders", "heap_kib", "BM_QuickWheelsHeap",
          "BM_QuickSlidersHeap"}});
}
