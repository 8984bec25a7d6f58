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

// The engine finds the module's qmldir and control among the resources the static library brings.
inline void UseLinkedQuorRotationBtn(QQmlEngine& engine) {
    static const bool registered = (qml_register_types_QuorRotationBtn(), true);
    Q_UNUSED(registered);
    engine.addImportPath("qrc:/qt/qml");
}

// A window holding one ThumbWheel control made from QML properties, the window just as large or
// with a margin around it, and the control's face: the item that turns and draws the wheel.
class QuickScene {
  public:
    explicit QuickScene(const QByteArray& properties, QSize size = {30, 120}, int margin = 0) {
        UseLinkedQuorRotationBtn(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QuorRotationBtn\nThumbWheel {\n" + properties + "\n}",
                          QUrl("qrc:/scene.qml"));
        object.reset(component.create());
        control = qobject_cast<QQuickItem*>(object.get());
        wheel = control
                    ? qobject_cast<QuorThumbWheelItem*>(control->property("contentItem").value<QQuickItem*>())
                    : nullptr;
        if (!wheel) qFatal("%s", qPrintable(component.errorString()));
        control->setParentItem(window.contentItem());
        control->setPosition(QPointF(margin, margin));
        control->setSize(size);
        window.resize(size + QSize(2 * margin, 2 * margin));
    }

    // Shows the window and waits until the control has the keyboard.
    bool ShowFocused() {
        window.show();
        window.requestActivate();
        if (!QTest::qWaitForWindowActive(&window)) return false;
        control->forceActiveFocus();
        return control->hasActiveFocus();
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> object;
    QQuickItem* control = nullptr;
    QuorThumbWheelItem* wheel = nullptr;
};
