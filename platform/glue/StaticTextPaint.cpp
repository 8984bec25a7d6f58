// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>
#include <QTextOption>
#include <limits>
#include <optional>
#include <utility>

#include "platform/glue/StdCtrls.h"

namespace ClassLib {

namespace {

// More different texts than a read-out shows; past it the kept layouts are dropped and begun afresh.
constexpr qsizetype kMostKeptLayouts = 512;

}  // namespace

// The line is placed as Qt places one line of centred text, moved right and down by half the room
// left around it, so the glyphs land on the pixels QLabel puts them.
void TStaticText::paintEvent(QPaintEvent* event) {
    const LaidOut* line = IsOneCentredLine() ? Layout(text()) : nullptr;
    if (!line) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect room = contentsRect();
    // A new text repaints only the inside, where the frame has no pixels.
    if (!room.contains(event->rect())) drawFrame(&painter);
    const qreal left = (room.width() - line->advance) / 2;
    const qreal top = (room.height() - line->height) / 2;
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    painter.drawStaticText(QPointF(room.x() + left, room.y() + top), line->glyphs);
}

void TStaticText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) laidOut_.clear();
    QLabel::changeEvent(event);
}

// Only a single line of plain, centred, left-to-right text with no margin, indent, shortcut or
// picture, on a screen of one device pixel to a logical one, is drawn from a kept layout; anything
// else is painted by QLabel itself.
bool TStaticText::IsOneCentredLine() const {
    const QString shown = text();
    const bool plain =
        textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown));
    return plain && alignment() == Qt::AlignCenter && !wordWrap() && margin() == 0 && indent() == -1 &&
           !hasSelectedText() && textInteractionFlags() == Qt::LinksAccessibleByMouse &&
           !shown.contains(u'\n') && !shown.contains(u'&') && !shown.isRightToLeft() &&
           layoutDirection() == Qt::LeftToRight && pixmap().isNull() && picture().isNull() && !movie() &&
           devicePixelRatio() == 1.0;
}

// A text is laid out to keep only when it is shown a second time: one shown once, as at start or
// in a program that never shows it again, costs no more than QLabel's own paint.
const TStaticText::LaidOut* TStaticText::Layout(const QString& text) {
    if (text.isEmpty()) return nullptr;
    const auto kept = laidOut_.find(text);
    if (kept == laidOut_.end()) {
        if (laidOut_.size() >= kMostKeptLayouts) laidOut_.clear();
        laidOut_.insert(text, std::nullopt);
        return nullptr;
    }
    if (*kept) return &**kept;
    LaidOut laid;
    QTextLayout layout(text, font());
    // As Qt lays out a line it does not wrap: trailing spaces count towards its width.
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::ManualWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<qreal>::max() / 4);
    layout.endLayout();
    laid.advance = line.horizontalAdvance();
    // QTextLine::height() rounds up to whole pixels, and Qt centres by the unrounded height.
    laid.height = line.ascent() + line.descent();
    laid.glyphs.setText(text);
    laid.glyphs.setTextFormat(Qt::PlainText);
    laid.glyphs.setTextOption(option);
    laid.glyphs.prepare(QTransform(), font());
    *kept = std::move(laid);
    return &**kept;
}

}  // namespace ClassLib
