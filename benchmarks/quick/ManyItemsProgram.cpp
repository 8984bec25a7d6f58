// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// A program that shows a thousand ThumbWheels, or with --sliders a thousand of Qt Quick Controls'
// Sliders, on the software scene graph, and ends once its first frame is shown, saying so.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "benchmarks/quick/ManyItemsScene.h"

void qml_register_types_QuorRotationBtn();

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    qml_register_types_QuorRotationBtn();
    const bool sliders = argc > 1 && std::strcmp(argv[1], "--sliders") == 0;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(sliders ? ManySliders() : ManyWheels(), QUrl("qrc:/scene.qml"));
    QQuickWindow window;
    window.resize(kManyItemsWindow);
    const std::unique_ptr<QObject> root(component.create());
    auto* item = qobject_cast<QQuickItem*>(root.get());
    if (!item) qFatal("%s", qPrintable(component.errorString()));
    item->setParentItem(window.contentItem());
    // Said once: more frames may come before the program ends.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &application, [said = false]() mutable {
        if (std::exchange(said, true)) return;
        std::puts("first-frame");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    window.show();
    return application.exec();
}
