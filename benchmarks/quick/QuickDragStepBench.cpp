// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <memory>

#include "benchmarks/support/Ratio.h"

void qml_register_types_QuorRotationBtn();

namespace {

// A window of the software scene graph holding one item of 30 × 120 made from QML, whose frames
// the benchmark counts.
class Scene {
  public:
    explicit Scene(const QByteArray& qml) {
        // The module's control is found among the resources the static library brings.
        engine_.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&engine_);
        component.setData(qml, QUrl("qrc:/bench.qml"));
        object_.reset(component.create());
        item = qobject_cast<QQuickItem*>(object_.get());
        if (!item) qFatal("%s", qPrintable(component.errorString()));
        item->setParentItem(window_.contentItem());
        item->setSize({30, 120});
        window_.resize(30, 120);
        QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
        window_.show();
        RenderedFrame();
    }

    // Renders a frame even when nothing changed (a press may show nothing) and waits for it.
    void Redraw() {
        window_.update();
        RenderedFrame();
    }

    // Runs the event loop until the window has shown a new frame.
    void RenderedFrame() {
        const int before = frames_;
        while (frames_ == before) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    void Mouse(QEvent::Type type, QPointF at) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, window_.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&window_, &event);
    }

    QQuickItem* item = nullptr;

  private:
    QQmlEngine engine_;
    QQuickWindow window_;
    std::unique_ptr<QObject> object_;
    int frames_ = 0;
};

// One step of a drag: the pointer moves by one value's pixels, the value changes by one, and the
// frame showing it is rendered. At an end the drag turns back.
void DragSteps(benchmark::State& state, Scene& scene, double pixelsPerStep) {
    QQuickItem& item = *scene.item;
    int changes = 0;
    double y = 60;
    scene.Mouse(QEvent::MouseButtonPress, {15, y});
    scene.Redraw();
    const double to = item.property("to").toDouble();
    const double from = item.property("from").toDouble();
    double direction = -1;
    for (auto _ : state) {
        const double value = item.property("value").toDouble();
        if (value >= to) direction = 1;
        if (value <= from) direction = -1;
        y += direction * pixelsPerStep;
        scene.Mouse(QEvent::MouseMove, {15, y});
        scene.RenderedFrame();
        if (item.property("value").toDouble() != value) ++changes;
    }
    scene.Mouse(QEvent::MouseButtonRelease, {15, y});
    state.counters["changes_per_step"] =
        static_cast<double>(changes) / static_cast<double>(state.iterations());
}

void BM_QuickWheelDragStep(benchmark::State& state) {
    Scene scene("import QuorRotationBtn\nThumbWheel { from: 0; to: 100; stepSize: 1; value: 50 }");
    DragSteps(state, scene, scene.item->property("pixelsPerStep").toDouble());
}
// Timed by the processor time of the whole program, as the demonstrator's drag step is: on the
// offscreen platform all of a step's work is done in this process, and the waits for the next frame
// are not work.
BENCHMARK(BM_QuickWheelDragStep)->MeasureProcessCPUTime();

// Qt Quick Controls' own slider, upright at the same size and range, dragged by its handle.
void BM_QuickSliderDragStep(benchmark::State& state) {
    Scene scene(
        "import QtQuick.Controls.Basic\n"
        "Slider { orientation: Qt.Vertical; from: 0; to: 100; stepSize: 1; value: 50;"
        " snapMode: Slider.SnapAlways }");
    QQuickItem& handle = *scene.item->property("handle").value<QQuickItem*>();
    const double travel = scene.item->height() - handle.height();
    DragSteps(state, scene, std::ceil(travel / 100.0));
}
BENCHMARK(BM_QuickSliderDragStep)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Frames as fast as they can be made, not at a display's pace, and drawn by the software scene graph.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    qml_register_types_QuorRotationBtn();
    return RunBenchmarksAndPrintRatios(argc, argv,
                                       {{"quickwheel_dragstep_vs_quickslider", "BM_QuickWheelDragStep",
                                         "BM_QuickSliderDragStep", TTimeBase::processor}});
}
