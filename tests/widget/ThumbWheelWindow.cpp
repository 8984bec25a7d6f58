// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// A window with one QuorThumbWheel and a label that shows its value, for the screen reader's test.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

#include "widget/quorthumbwheel.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("thumbwheel"));
    auto* layout = new QHBoxLayout(&window);
    auto* wheel = new QuorThumbWheel;
    wheel->setRange(-20, 20);
    wheel->setSingleStep(2);
    wheel->setAccessibleName(QStringLiteral("balance"));
    auto* readout = new QLabel(QStringLiteral("0"));
    readout->setAccessibleName(QStringLiteral("0"));
    QObject::connect(wheel, &QAbstractSlider::valueChanged, readout, [readout](int value) {
        readout->setText(QString::number(value));
        readout->setAccessibleName(QString::number(value));
    });
    layout->addWidget(wheel);
    layout->addWidget(readout);
    window.show();
    return QApplication::exec();
}
