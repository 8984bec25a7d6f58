// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "platform/glue/Form.h"
#include "platform/glue/Image.h"
#include "platform/pixels/Canvas.h"
#include "tests/support/ScreenProbe.h"

using namespace ClassLib;

namespace {

TEST(Form, OpensAtItsPlaceMovedOnlyOntoTheAvailableArea) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        int left, top;
        QPoint expected;
    };
    // QRect::right() and bottom() name the last pixel inside the area, so the first edge beyond it
    // is one more. On an area from 0 to 1919, a form asked for at 1819 would overhang, and is
    // expected at 1920 - 395 = 1525, flush with the right edge.
    for (const Case c :
         {Case{20, 30, QPoint(20, 30)},
          Case{available.right() - 100, 10, QPoint(available.right() + 1 - 395, 10)},
          Case{-50, available.bottom() - 10, QPoint(available.left(), available.bottom() + 1 - 217)}}) {
        TForm form;
        form.resize(395, 217);
        form.SetLeft(c.left);
        form.SetTop(c.top);
        // 96 dpi leaves the layout unscaled, so the edges computed above can use 395 and 217 as
        // they are.
        form.Loaded(96);
        form.show();
        EXPECT_EQ(form.frameGeometry().topLeft(), c.expected) << c.left << "," << c.top;
        // The expected places hold only while the window system adds no frame around the form.
        EXPECT_EQ(form.frameGeometry().size(), QSize(395, 217));
    }
}

TEST(Form, LoadedAtAHigherDpiScalesChildrenAndTheirOwnFonts) {
    TForm form;
    form.resize(395, 217);
    auto* plain = new QWidget(&form);
    plain->setGeometry(192, 8, 145, 145);
    auto* lettered = new QWidget(&form);
    lettered->setGeometry(8, 16, 75, 25);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(12);
    arial.setBold(true);
    lettered->setFont(arial);
    form.Loaded(144);

    // At 144 dpi the digit is 20 pixels high: everything grows by 20 / 13.
    EXPECT_EQ(plain->geometry(), QRect(295, 12, 223, 223));
    // Edges are scaled and rounded, and the size follows from them: left 8 becomes 12 and right 83
    // becomes 128, so the width is 116, where scaling 75 by itself would give 115.
    EXPECT_EQ(lettered->geometry(), QRect(12, 25, 116, 38));
    EXPECT_EQ(form.size(), QSize(608, 334));
    // 12 points are 16 pixels at 96 dpi, and 16 × 20 / 13 rounds to 25.
    EXPECT_EQ(lettered->font().pixelSize(), 25);
    EXPECT_TRUE(lettered->font().bold());
    EXPECT_FALSE(plain->testAttribute(Qt::WA_SetFont))
        << "a child without a font of its own shows the window's";
}

// The focusable controls in the order Tab visits them.
std::vector<QWidget*> TabChain(TForm& form) {
    std::vector<QWidget*> chain;
    // The focus chain is a ring that also holds widgets Tab skips; the walk ends on coming back to
    // the form.
    for (QWidget* next = form.nextInFocusChain(); next != &form; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus) chain.push_back(next);
    return chain;
}

// Created first, the wheel comes first in the chain; the layout lists it after the last control.
TEST(Form, SetTabOrderMovesAControlBehindTheLastOne) {
    TForm form;
    // A bare QWidget takes no focus, so it sits in the chain between the others without showing up
    // in TabChain.
    new QWidget(&form);
    auto* wheel = new QWidget(&form);
    wheel->setFocusPolicy(Qt::TabFocus);
    new QWidget(&form);
    auto* button = new QWidget(&form);
    button->setFocusPolicy(Qt::StrongFocus);
    ASSERT_EQ(TabChain(form), (std::vector<QWidget*>{wheel, button}));
    const QObjectList children = form.children();
    form.SetTabOrder({button, wheel});
    EXPECT_EQ(TabChain(form), (std::vector<QWidget*>{button, wheel}));
    EXPECT_EQ(form.children(), children) << "nothing is left behind";
}

// The same canvas is reached through the image and through the graphic control it is.
TEST(Image, ShowsTheBackgroundUntilItsCanvasIsFirstUsed) {
    for (const bool throughBase : {false, true}) {
        SCOPED_TRACE(throughBase ? "through TGraphicControl&" : "through TImage&");
        TForm form;
        // The colour holds red in its lowest byte, so 0x336699 shows as red 0x99, green 0x66, blue
        // 0x33.
        form.SetColor(0x00336699);
        form.resize(100, 100);
        auto* image = new TImage(&form);
        image->SetBounds(10, 10, 20, 15);
        ASSERT_TRUE(ShowAndSettle(form));
        EXPECT_EQ(image->Picture(), nullptr);
        EXPECT_EQ(OnScreen(*image).pixelColor(5, 5), QColor(0x99, 0x66, 0x33));

        // Picture() has to be checked before this call, since asking for the canvas is what
        // creates the bitmap, in the control's size and filled with white.
        TCanvas& canvas = throughBase ? static_cast<TGraphicControl&>(*image).Canvas() : image->Canvas();
        canvas.Pen.Color = clRed;
        ASSERT_NE(image->Picture(), nullptr);
        EXPECT_EQ(image->Picture()->Width(), 20);
        EXPECT_EQ(image->Picture()->Height(), 15);
        EXPECT_EQ(image->Picture()->Pixel(19, 14), clWhite);
        canvas.MoveTo(0, 0);
        // LineTo leaves out its end point: the line covers x = 0 to 4.
        canvas.LineTo(5, 0);
        EXPECT_EQ(image->Picture()->Pixel(4, 0), clRed);
        // The repaint after drawing waits in the event queue; it must run before the screen is
        // read.
        QApplication::processEvents();
        const QImage shown = OnScreen(*image);
        EXPECT_EQ(shown.pixelColor(4, 0), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::white));
    }
}

}  // namespace
