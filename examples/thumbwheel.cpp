// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// A plain Qt program with the thumbwheel as a slider: the wheel and a spin box move together from
// -50 to 50, the wheel wrapping around at the ends, and the label shows the value.
//
// With --show-value N the program sets the wheel to N, prints the label's text once the event loop
// has run, and quits; that is how the project's tests run it without a person.
#include <QApplication>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>
#include <QuorThumbWheel>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption showValue("show-value",
                                       "Set the wheel to <value>, print the label's text and quit.", "value");
    parser.addOption(showValue);
    parser.process(application);

    QWidget window;
    window.setWindowTitle("Thumbwheel slider");
    auto* layout = new QHBoxLayout(&window);
    auto* wheel = new QuorThumbWheel;
    wheel->setRange(-50, 50);
    wheel->setWrapping(true);
    auto* spinBox = new QSpinBox;
    spinBox->setRange(wheel->minimum(), wheel->maximum());
    auto* label = new QLabel;
    label->setMinimumWidth(100);
    layout->addWidget(wheel);
    layout->addWidget(spinBox);
    layout->addWidget(label);

    QObject::connect(wheel, &QuorThumbWheel::valueChanged, spinBox, &QSpinBox::setValue);
    QObject::connect(spinBox, &QSpinBox::valueChanged, wheel, &QuorThumbWheel::setValue);
    auto show = [label](int value) { label->setText(QString("Value: %1").arg(value)); };
    QObject::connect(wheel, &QuorThumbWheel::valueChanged, label, show);
    show(wheel->value());
    window.show();

    if (parser.isSet(showValue)) {
        wheel->setValue(parser.value(showValue).toInt());
        QTimer::singleShot(0, &application, [&] {
            std::printf("%s (spin box %d)\n", qPrintable(label->text()), spinBox->value());
            application.quit();
        });
    }
    return application.exec();
}
