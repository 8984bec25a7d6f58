// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "designer/WheelIcon.h"

#include <QPainter>
#include <QPixmap>

#include "controls/quorRotationBtn.h"
#include "widget/quorthumbwheel.h"

namespace {

constexpr int kSide = 32;
constexpr int kWheelWidth = 14;

// The face centred across a square icon, as tall as the icon.
QIcon Centred(const QPixmap& face) {
    QPixmap icon(kSide, kSide);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawPixmap((kSide - face.width()) / 2, 0, face);
    painter.end();
    return QIcon(icon);
}

}  // namespace

QIcon WheelIcon() {
    TQuorRotationBtn wheel;
    wheel.SetBounds(0, 0, kWheelWidth, kSide);
    wheel.setBorderwidth(2);
    wheel.setNotchwidth(2);
    wheel.setNotchSpacing(3);
    return Centred(wheel.grab());
}

QIcon ThumbWheelIcon() {
    QuorThumbWheel wheel;
    wheel.resize(kWheelWidth, kSide);
    wheel.setBorderWidth(2);
    wheel.setNotchWidth(2);
    wheel.setNotchSpacing(3);
    return Centred(wheel.grab());
}
