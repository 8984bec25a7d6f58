// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>
#include <memory>

#include "quick/quorthumbwheelitem.h"

// The module's types, registered from the static library the tests link rather than loaded from
// its plugin, so that the item the engine makes is the test's own class.
void qml_register_types_QuorRotationBtn();

// A window holding one ThumbWheel made from QML properties: the window just as large, or with a
// margin around the wheel.
class QuickScene {
  public:
    explicit QuickScene(const QByteArray& properties, QSize size = {30, 120}, int margin = 0) {
        qml_register_types_QuorRotationBtn();
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QuorRotationBtn\nThumbWheel {\n" + properties + "\n}",
                          QUrl("qrc:/scene.qml"));
        object.reset(component.create());
        wheel = qobject_cast<QuorThumbWheelItem*>(object.get());
        if (!wheel) qFatal("%s", qPrintable(component.errorString()));
        wheel->setParentItem(window.contentItem());
        wheel->setPosition(QPointF(margin, margin));
        wheel->setSize(size);
        window.resize(size + QSize(2 * margin, 2 * margin));
    }

    // Shows the window and waits until the wheel has the keyboard.
    bool ShowFocused() {
        window.show();
        window.requestActivate();
        if (!QTest::qWaitForWindowActive(&window)) return false;
        wheel->forceActiveFocus();
        return wheel->hasActiveFocus();
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> object;
    QuorThumbWheelItem* wheel = nullptr;
};
