// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QSize>

// A thousand upright items of 30 × 120 made by a Repeater, in rows of fifty. The Sliders take the
// style Qt Quick Controls choose when a program names none, as a program written for them would.
inline QByteArray ManyOf(const QByteArray& import, const QByteArray& item) {
    return import +
           "\nimport QtQuick\n"
           "Grid { columns: 50; spacing: 2\n"
           "    Repeater { model: 1000; " +
           item + " { width: 30; height: 120; orientation: Qt.Vertical } } }";
}

inline QByteArray ManyWheels() {
    return ManyOf("import QuorRotationBtn", "ThumbWheel");
}

inline QByteArray ManySliders() {
    return ManyOf("import QtQuick.Controls", "Slider");
}

// The window that shows them all.
constexpr QSize kManyItemsWindow(50 * 32, 20 * 122);
