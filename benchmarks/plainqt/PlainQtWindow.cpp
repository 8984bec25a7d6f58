// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "benchmarks/plainqt/PlainQtWindow.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

namespace {

// Builds a fixed-layout window in which a slider drives a painted disc and a numeric label. A
// slider change goes through one lambda to the eye, which stores the percentage and schedules a
// repaint, and to the label. The child widgets belong to the window through Qt's parent links, so
// nothing here deletes them.
QFont Arial(bool bold) {
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(bold);
    return font;
}

}  // namespace

void TPlainQtEye::SetPercent(int percent) {
    percent_ = percent;
    update();
}

void TPlainQtEye::paintEvent(QPaintEvent*) {
    // Qt's angles are sixteenths of a degree, counter-clockwise from three o'clock.
    constexpr int down = 270 * 16;
    // Multiplies before dividing to keep the integer precision: 50 gives 2880, half a turn, and 1
    // gives 57, cut from 57.6.
    const int span = percent_ * 360 * 16 / 100;
    // One less each way, because a one-pixel outline reaches one pixel past the rectangle's size
    // and would be clipped at the right and bottom.
    const QRect disc(0, 0, width() - 1, height() - 1);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    painter.setBrush(Qt::red);
    // Starts half the span before straight down: at 50 the pie runs from 2880, nine o'clock,
    // through the bottom to three o'clock.
    painter.drawPie(disc, down - span / 2, span);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc);
}

TPlainQtWindow::TPlainQtWindow()
    : eye_(new TPlainQtEye(this)),
      slider_(new QSlider(Qt::Vertical, this)),
      percent_(new QLabel(QStringLiteral("%"), this)),
      readOut_(new QLabel(this)),
      reset_(new QPushButton(QStringLiteral("reset"), this)) {
    setWindowTitle(QStringLiteral("cats eye demonstrator"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    move(1092, 110);
    resize(395, 217);

    eye_->setGeometry(192, 8, 145, 145);
    slider_->setGeometry(152, 24, 30, 100);
    slider_->setRange(0, 100);

    percent_->setGeometry(112, 67, 14, 18);
    percent_->setFont(Arial(false));

    readOut_->setGeometry(48, 64, 57, 25);
    readOut_->setFont(Arial(true));
    readOut_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    readOut_->setAlignment(Qt::AlignCenter);

    reset_->setGeometry(8, 16, 75, 25);
    reset_->setFont(Arial(true));
    QPalette red = reset_->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    reset_->setPalette(red);

    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        eye_->SetPercent(value);
        readOut_->setText(QString::number(value));
    });
    // A slider already at 0 emits no valueChanged, so the label, empty at first, gets its "0" here
    // directly.
    connect(reset_, &QPushButton::clicked, this, [this] {
        eye_->SetPercent(0);
        slider_->setValue(0);
        readOut_->setText(QStringLiteral("0"));
    });
}
