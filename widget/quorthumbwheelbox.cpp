// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The wheel's box: what a style sheet draws around the face, as it does for any QWidget, and the
// rectangle its margin, border and padding leave for the face.
#include <QFrame>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionFrame>

#include "widget/quorthumbwheel_p.h"

void QuorThumbWheelPrivate::FitBox() {
    // Every pixel comes from the composed face unless a style sheet gives the wheel a box, whose
    // margin shows what lies behind the wheel.
    q.setAttribute(Qt::WA_OpaquePaintEvent, !q.testAttribute(Qt::WA_StyleSheetTarget));
}

// A frame with no shape of its own has no contents margins but the ones a style sheet sets.
QRect QuorThumbWheelPrivate::InsideOf(const QRect& outside) const {
    QStyleOptionFrame option;
    option.initFrom(&q);
    option.rect = outside;
    option.frameShape = QFrame::NoFrame;
    return q.style()->subElementRect(QStyle::SE_ShapedFrameContents, &option, &q);
}

QRect QuorThumbWheelPrivate::FaceRect() const {
    if (!q.testAttribute(Qt::WA_StyleSheetTarget)) return q.rect();
    const QRect inside = InsideOf(q.rect());
    return inside.isValid() ? inside : QRect(q.rect().topLeft(), QSize());
}

QMargins QuorThumbWheelPrivate::BoxMargins() const {
    if (!q.testAttribute(Qt::WA_StyleSheetTarget)) return {};
    // Measured on a box large enough to hold any margins, so that a small wheel's are known too.
    const QRect outside(0, 0, 1 << 16, 1 << 16);
    const QRect inside = InsideOf(outside);
    if (!inside.isValid()) return {};
    return {inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
            outside.bottom() - inside.bottom()};
}

void QuorThumbWheelPrivate::PaintBox(QPainter& painter) const {
    if (!q.testAttribute(Qt::WA_StyleSheetTarget)) return;
    QStyleOption option;
    option.initFrom(&q);
    q.style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, &q);
}
