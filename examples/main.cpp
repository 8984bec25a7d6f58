// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// A plain Qt program with the thumbwheel: turn the wheel and the label shows its position.
//
// With --show-position N the program sets the wheel to N, prints the label's text once the event
// loop has run, and quits; that is how the project's tests run it without a person.
#include <quorRotationBtn.h>
#include <QApplication>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption showPosition(
        "show-position", "Set the wheel to <position>, print the label's text and quit.", "position");
    parser.addOption(showPosition);
    parser.process(application);

    QWidget window;
    window.setWindowTitle("Thumbwheel");
    auto* layout = new QHBoxLayout(&window);
    auto* wheel = new TQuorRotationBtn;
    wheel->setMaximum(100);
    auto* label = new QLabel;
    label->setMinimumWidth(100);
    layout->addWidget(wheel);
    layout->addWidget(label);

    auto show = [label](int position) { label->setText(QString("Position: %1").arg(position)); };
    QObject::connect(wheel, &TQuorRotationBtn::positionChanged, label, show);
    show(wheel->position());
    window.show();

    if (parser.isSet(showPosition)) {
        wheel->setPosition(static_cast<quint8>(parser.value(showPosition).toUInt()));
        QTimer::singleShot(0, &application, [&] {
            std::printf("%s\n", qPrintable(label->text()));
            application.quit();
        });
    }
    return application.exec();
}
