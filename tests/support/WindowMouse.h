// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QTest>
#include <QWindow>

// Delivers a mouse event to a window as the window system does, so Qt routes it by its own rules:
// to the widget under the pointer, or, while a button is held, to the widget that took the press.
// `at` is in the window's coordinates; `held` are the buttons held after the event.
inline void WindowMouse(QWindow& window, QEvent::Type type, QPoint at, Qt::MouseButton button,
                        Qt::MouseButtons held) {
    // Shares QTest's clock and steps past the double-click interval, so no press is a double click.
    QTest::lastMouseTimestamp += 2 * QTest::mouseDoubleClickInterval;
    qt_handleMouseEvent(&window, QPointF(at), window.mapToGlobal(QPointF(at)), held, button, type,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
}
