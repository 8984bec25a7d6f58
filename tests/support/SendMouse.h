// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Delivers a mouse event to a widget as Qt delivers a user's: at a point in the widget's own
// coordinates, with the button that changed and the buttons held after it.
inline void SendMouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), QPointF(target.mapToGlobal(at)), button, held, keys);
    QApplication::sendEvent(&target, &event);
}
