// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "platform/pixels/Bitmap.h"

// Shows a window and lets every paint it asked for reach the screen.
inline bool ShowAndSettle(QWidget& window) {
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    QApplication::processEvents();
    return exposed;
}

// Makes a change that must repaint the widget and waits until the widget has painted. Newer Qt
// paints on the window's next frame rather than at the next pass of the event loop.
template <typename Change>
bool ChangeAndWaitForPaint(QWidget& widget, Change change) {
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) seen = true;
            return false;
        }
    } filter;
    widget.installEventFilter(&filter);
    change();
    const bool painted = QTest::qWaitFor([&] { return filter.seen; });
    widget.removeEventFilter(&filter);
    QApplication::processEvents();
    return painted;
}

// What the screen shows of a widget, read back from its window as the platform holds it.
inline QImage OnScreen(const QWidget& widget) {
    const QWidget& window = *widget.window();
    const QPoint at = widget.mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage();
}

// Whether the screen shows the bitmap pixel for pixel.
inline bool ScreenShows(const QWidget& widget, const ClassLib::TBitmap& bitmap) {
    const QImage shown = OnScreen(widget);
    if (shown.width() != bitmap.Width() || shown.height() != bitmap.Height()) return false;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            const ClassLib::TColor color = static_cast<ClassLib::TColor>(qRed(pixel)) |
                                           static_cast<ClassLib::TColor>(qGreen(pixel)) << 8 |
                                           static_cast<ClassLib::TColor>(qBlue(pixel)) << 16;
            if (color != bitmap.Pixel(x, y)) return false;
        }
    return true;
}
