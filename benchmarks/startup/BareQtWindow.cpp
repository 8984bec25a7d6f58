// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The yardstick: the least a Qt 6 Widgets program does to show a window of the same size and title.
// With --with-text the window also shows one label, so the yardstick pays for the font system too.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("cats eye demonstrator"));
    window.resize(395, 217);
    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0)
        (new QLabel(QStringLiteral("0"), &window))->move(48, 64);
    window.show();
    return application.exec();
}
