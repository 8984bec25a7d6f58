// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The demonstrator's window written with Qt's own widgets, started as the program is.
#include <QApplication>

#include "benchmarks/plainqt/PlainQtWindow.h"

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    TPlainQtWindow window;
    window.show();
    return application.exec();
}
