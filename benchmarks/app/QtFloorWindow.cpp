// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "benchmarks/app/QtFloorWindow.h"

#include <QLabel>
#include <QPainter>

// Fills two images once at construction, so that a later step only queues their repaint and each
// paint is a plain copy of ready pixels.
TPreparedImageView::TPreparedImageView(QWidget* parent, QSize size, QColor colour)
    : QWidget(parent), image_(size, QImage::Format_RGB32) {
    // A QImage created from a size starts with undefined pixels, so it must be filled before the
    // first paint.
    image_.fill(colour);
    resize(size);
    // The image covers the whole widget, so nothing needs to be painted under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPreparedImageView::paintEvent(QPaintEvent*) {
    // The temporary painter is destroyed at the end of this statement, so painting has ended
    // before the handler returns.
    QPainter(this).drawImage(0, 0, image_);
}

// Each child is given this window as parent, which deletes it, so the raw pointers need no
// cleanup.
TQtFloorWindow::TQtFloorWindow()
    : eye_(new TPreparedImageView(this, QSize(145, 145), Qt::white)),
      wheel_(new TPreparedImageView(this, QSize(30, 100), Qt::lightGray)),
      readOut_(new QLabel(this)) {
    resize(395, 217);
    eye_->move(192, 8);
    wheel_->move(152, 24);
    readOut_->setGeometry(48, 64, 57, 25);
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    readOut_->setFont(font);
    readOut_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    readOut_->setAlignment(Qt::AlignCenter);
}

QWidget& TQtFloorWindow::Pointed() {
    return *wheel_;
}

void TQtFloorWindow::Step(int value) {
    eye_->update();
    wheel_->update();
    readOut_->setText(QString::number(value));
}
