// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QSignalSpy>

#include "tests/app/WindowHarness.h"
#include "tests/eye/EyeProbe.h"

using namespace ClassLib;

namespace {

// Drives the window with simulated mouse input and checks what it then shows: the percentage text,
// the wheel's state and the picture, which is compared with one built by ExpectedEye. A drag moves
// the wheel's ribs by pixels, and the position is that pixel count divided by 4, so drags within
// one test add up. A click on Button1 takes the wheel back to 0 and repaints the picture over the
// face colour without raising onChange. ScaledWindowTest repeats the drawing checks at four DPI
// settings, taking the expected sizes from its parameter.
TEST_F(WindowTest, StartsWithTheWheelAtZeroNoPictureAndAnEmptyReadOut) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("cats eye demonstrator"));
    // The layout sets the wheel's properties in their published order, each taking effect.
    EXPECT_EQ(Wheel().orientation(), TQuorRotationBtn::orVertical);
    EXPECT_EQ(Wheel().maximum(), 100);
    EXPECT_EQ(Wheel().pixelratio(), 4);
    EXPECT_EQ(Wheel().position(), 0);
    EXPECT_EQ(Inspect::PixelPos(Wheel()), 0);
    // 403 is 100 * 4 + 3, the last rib pixel that still divides down to position 100.
    EXPECT_EQ(Inspect::PixelMax(Wheel()), 403);
    EXPECT_EQ(window->Image1->Picture(), nullptr);
    EXPECT_TRUE(window->percText->text().isEmpty());
    EXPECT_EQ(window->Image1->geometry(), QRect(192, 8, 145, 145));
    EXPECT_EQ(Wheel().geometry(), QRect(152, 24, 30, 100));
    ASSERT_NE(Inspect::Bitmap(Wheel()), nullptr);
    EXPECT_EQ(Inspect::Bitmap(Wheel())->Width(), 30);
    EXPECT_EQ(Inspect::Bitmap(Wheel())->Height(), 100);
}

TEST_F(WindowTest, DraggingFourPixelsShowsOneAndItsEye) {
    QSignalSpy changes(&Wheel(), &TQuorRotationBtn::onChange);
    DragUp(3);
    // Under a whole step only the ribs move.
    EXPECT_EQ(Inspect::PixelPos(Wheel()), 3);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(window->Image1->Picture(), nullptr);
    EXPECT_TRUE(window->percText->text().isEmpty());

    // Adds to the 3 pixels already turned: 3 + 1 = 4 completes one step, so the position becomes
    // 1.
    DragUp(1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(window->percText->text(), QStringLiteral("1"));
    ASSERT_NE(window->Image1->Picture(), nullptr);
    EXPECT_TRUE(SamePixels(*window->Image1->Picture(), *ExpectedEye(145, 1)));
}

TEST_F(WindowTest, DraggingPastTheTopStopsAtOneHundredAndTheRibsAt403) {
    DragUp(400);
    EXPECT_EQ(window->percText->text(), QStringLiteral("100"));
    EXPECT_TRUE(SamePixels(*window->Image1->Picture(), *ExpectedEye(145, 100)));
    EXPECT_EQ(window->Image1->Picture()->Pixel(72, 72), clRed);
    EXPECT_EQ(window->Image1->Picture()->Pixel(72, 140), clRed);

    QSignalSpy changes(&Wheel(), &TQuorRotationBtn::onChange);
    // The ribs go from 400 to their limit of 403, not to 450, and 403 / 4 is still 100, so no
    // change is raised.
    DragUp(50);
    EXPECT_EQ(Inspect::PixelPos(Wheel()), 403);
    EXPECT_EQ(changes.count(), 0);

    // And back down again, one position per four pixels.
    Press();
    // Widget y grows downwards, so adding to it turns the wheel back. 404 is one more than the
    // ribs' 403, so this also runs into the lower limit.
    pointer.ry() += 404;
    SendMouse(Wheel(), QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
    Release();
    EXPECT_EQ(window->percText->text(), QStringLiteral("0"));
}

TEST_F(WindowTest, ResetClearsToTheFaceDrawsZeroAndRaisesNoChange) {
    DragUp(120);
    ASSERT_EQ(window->percText->text(), QStringLiteral("30"));

    QSignalSpy changes(&Wheel(), &TQuorRotationBtn::onChange);
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(window->percText->text(), QStringLiteral("0"));
    EXPECT_EQ(Wheel().position(), 0);
    EXPECT_EQ(Inspect::PixelPos(Wheel()), 0);
    EXPECT_TRUE(SamePixels(*window->Image1->Picture(), *ExpectedEye(145, 0, ColorToRGB(clBtnFace))));

    // Dragging again starts from 0.
    DragUp(8);
    // 8 / 4 is 2. Had the 120 pixels of the first drag survived the reset, this would read 32.
    EXPECT_EQ(window->percText->text(), QStringLiteral("2"));
}

TEST_F(WindowTest, ResetBeforeAnyDragStillPaintsAndShowsZero) {
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    EXPECT_EQ(window->percText->text(), QStringLiteral("0"));
    // The window starts with no picture, so this dereference relies on the reset having made one.
    const TBitmap& picture = *window->Image1->Picture();
    EXPECT_EQ(picture.Pixel(0, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(picture.Pixel(72, 72), clWhite);
    EXPECT_EQ(picture.Pixel(72, 0), clBlack);
}

// The sizes do not follow dpi / 96 exactly: at 144 dpi 145 would scale to 217.5, yet 223 is
// expected. Give measured values for a new entry instead of computing them.
struct ScaledLayout {
    int dpi;
    QSize image;
    int fontPixels;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScaledLayout.
void PrintTo(const ScaledLayout& layout, std::ostream* out) {
    *out << layout.dpi << " dpi";
}

class ScaledWindowTest : public WindowTest, public ::testing::WithParamInterface<ScaledLayout> {
  protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() already works
    // here.
    ScaledWindowTest() : WindowTest(GetParam().dpi) {}
};

TEST_P(ScaledWindowTest, DrawsTheEyeAtEveryScale) {
    const QSize image = GetParam().image;
    EXPECT_EQ(window->Image1->size(), image);
    for (QWidget* lettered :
         std::initializer_list<QWidget*>{window->Label1, window->percText, window->Button1})
        EXPECT_EQ(lettered->font().pixelSize(), GetParam().fontPixels)
            << lettered->objectName().toStdString();

    // 200 / 4 is 50 at each DPI: the pixels per step do not grow with the layout.
    DragUp(200);
    EXPECT_EQ(window->percText->text(), QStringLiteral("50"));
    EXPECT_TRUE(SamePixels(*window->Image1->Picture(), *ExpectedEye(image, 50)));
}

// After a reset the image is the face colour, so every pixel a run ever paints shows. Turned through
// every percentage, the eye paints each chord and nothing beside it but its outline.
TEST_P(ScaledWindowTest, TheEyesRunsStayOnTheirChords) {
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    DragUp(400);
    ASSERT_EQ(window->percText->text(), QStringLiteral("100"));

    const TBitmap& picture = *window->Image1->Picture();
    const TColor face = ColorToRGB(clBtnFace);
    // Taken from the width, since the picture may be one row taller than wide, as 167 by 168 is;
    // there r is 83.
    const int r = picture.Width() / 2;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor pixel = picture.Pixel(x, y);
            const bool onChord = InChord(r, x, y);
            const bool allowed =
                pixel == clBlack || (onChord ? pixel == clRed || pixel == clWhite : pixel == face);
            // An ASSERT ends the test at the first wrong pixel, where an EXPECT could print
            // thousands of them.
            ASSERT_TRUE(allowed) << "(" << x << ", " << y << ")" << (onChord ? " on" : " off")
                                 << " the chord is " << pixel;
        }
}

// The digit's height at each DPI: 13 (no scaling), 15, 10 and 20.
INSTANTIATE_TEST_SUITE_P(
    Dpi, ScaledWindowTest,
    testing::Values(ScaledLayout{96, QSize(145, 145), 16}, ScaledLayout{110, QSize(167, 168), 18},
                    ScaledLayout{72, QSize(111, 112), 12}, ScaledLayout{144, QSize(223, 223), 25}),
    [](const testing::TestParamInfo<ScaledLayout>& tested) { return std::to_string(tested.param.dpi); });

}  // namespace
