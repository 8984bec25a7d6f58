// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "tests/glue/StaticTextTest.h"

#include <QPalette>

namespace {

// Covers each value of a byte, then texts that a plain drawing of digits could get wrong: empty,
// padded with spaces, two lines, an ampersand, markup and right-to-left letters.
TEST_F(StaticTextTest, NumbersLookAsQLabelShowsThem) {
    for (int n = 0; n <= 255; ++n) ExpectSamePixels(QString::number(n));
    for (const char* text : {"", "  7 ", "12 %", "-3", "1\n2", "&5", "<b>9</b>", "\u05d0\u05d1"})
        ExpectSamePixels(QString::fromUtf8(text));
}

// The text stays "42" throughout, so only the changed property can make a layout kept from the
// step before out of date. The changes add up: the last comparison is made with the larger font,
// the red palette, the disabled state and the left alignment together.
TEST_F(StaticTextTest, KeepsLookingAsQLabelAfterFontPaletteOrStateChange) {
    ExpectSamePixels(QStringLiteral("42"));
    for (QLabel* label : {static_cast<QLabel*>(&kept), &plain})
        label->setFont(QFont(QStringLiteral("Arial"), 20));
    ExpectSamePixels(QStringLiteral("42"));
    QPalette red = kept.palette();
    red.setColor(QPalette::WindowText, Qt::red);
    for (QLabel* label : {static_cast<QLabel*>(&kept), &plain}) label->setPalette(red);
    ExpectSamePixels(QStringLiteral("42"));
    for (QLabel* label : {static_cast<QLabel*>(&kept), &plain}) label->setEnabled(false);
    ExpectSamePixels(QStringLiteral("42"));
    for (QLabel* label : {static_cast<QLabel*>(&kept), &plain}) label->setAlignment(Qt::AlignLeft);
    ExpectSamePixels(QStringLiteral("42"));
}

}  // namespace
