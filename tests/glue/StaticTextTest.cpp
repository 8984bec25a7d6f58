// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <qpa/qplatformbackingstore.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "platform/glue/StdCtrls.h"

using namespace ClassLib;

namespace {

// The read-out beside a QLabel set up as it is: both must show the same pixels, whatever the text.
class StaticTextTest : public testing::Test {
  protected:
    void SetUp() override {
        for (QLabel* label : {static_cast<QLabel*>(&kept), &plain}) {
            label->setParent(&host);
            label->resize(57, 25);
            QFont font(QStringLiteral("Arial"), 12);
            font.setBold(true);
            label->setFont(font);
        }
        plain.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        plain.setAlignment(Qt::AlignCenter);
        plain.move(0, 30);
        host.resize(60, 60);
    }

    // Sets the text on both and compares what each paints; the read-out is painted twice, so a
    // kept layout is drawn as well as a fresh one.
    void ExpectSamePixels(const QString& text) {
        kept.setText(text);
        plain.setText(text);
        kept.grab();
        const QImage fromKept = kept.grab().toImage();
        const QImage fromPlain = plain.grab().toImage();
        EXPECT_EQ(fromKept, fromPlain) << "text \"" << text.toStdString() << "\"";
    }

    QWidget host;
    TStaticText kept;
    QLabel plain;
};

TEST_F(StaticTextTest, NumbersLookAsQLabelShowsThem) {
    for (int n = 0; n <= 255; ++n) ExpectSamePixels(QString::number(n));
    for (const char* text : {"", "  7 ", "12 %", "-3", "1\n2", "&5", "<b>9</b>", "\u05d0\u05d1"})
        ExpectSamePixels(QString::fromUtf8(text));
}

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

// On a shown window a new text repaints only the inside of the box; the screen then shows what a
// QLabel would, for texts shown for the first time and for those shown again.
TEST_F(StaticTextTest, ANewTextOnScreenLooksAsQLabelShowsIt) {
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    for (const char* text : {"7", "100", "7", "100", "42", "", "42"}) {
        kept.setText(QString::fromUtf8(text));
        plain.setText(QString::fromUtf8(text));
        QApplication::processEvents();
        const QImage screen = host.backingStore()->handle()->toImage();
        EXPECT_EQ(screen.copy(QRect(kept.pos(), kept.size())), screen.copy(QRect(plain.pos(), plain.size())))
            << "text \"" << text << "\"";
    }
}

}  // namespace
