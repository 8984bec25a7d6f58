// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "designer/WheelIcon.h"

#include <QPainter>
#include <QPixmap>

#include "controls/quorRotationBtn.h"

QIcon WheelIcon() {
    constexpr int side = 32;
    TQuorRotationBtn wheel;
    wheel.SetBounds(0, 0, 14, side);
    wheel.setBorderwidth(2);
    wheel.setNotchwidth(2);
    wheel.setNotchSpacing(3);
    const QPixmap face = wheel.grab();

    QPixmap icon(side, side);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawPixmap((side - face.width()) / 2, 0, face);
    painter.end();
    return QIcon(icon);
}
