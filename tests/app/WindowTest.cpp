#include <QSignalSpy>

#include "tests/app/WindowHarness.h"

namespace {

TEST_F(WindowTest, StartsWithTheWheelAtZeroNoPictureAndAnEmptyReadOut) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("cats eye demonstrator"));
    EXPECT_EQ(Wheel().position(), 0);
    EXPECT_EQ(Inspect::PixelPos(Wheel()), 0);
    EXPECT_EQ(Inspect::PixelMax(Wheel()), 403);
    EXPECT_EQ(window->Image1->Picture(), nullptr);
    EXPECT_TRUE(window->percText->text().isEmpty());
    EXPECT_EQ(window->Image1->geometry(), QRect(192, 8, 145, 145));
    EXPECT_EQ(Wheel().geometry(), QRect(152, 24, 30, 100));
}

TEST_F(WindowTest, DraggingFourPixelsShowsOneAndItsEye) {
    QSignalSpy changes(&Wheel(), &TQuorRotationBtn::onChange);
    DragUp(3);
    // Under a whole step only the ribs move.
    EXPECT_EQ(Inspect::PixelPos(Wheel()), 3);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(window->Image1->Picture(), nullptr);
    EXPECT_TRUE(window->percText->text().isEmpty());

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
    DragUp(50);
    EXPECT_EQ(Inspect::PixelPos(Wheel()), 403);
    EXPECT_EQ(changes.count(), 0);

    // And back down again, one position per four pixels.
    Press();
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
    EXPECT_EQ(window->percText->text(), QStringLiteral("2"));
}

TEST_F(WindowTest, ResetBeforeAnyDragStillPaintsAndShowsZero) {
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    EXPECT_EQ(window->percText->text(), QStringLiteral("0"));
    const TBitmap& picture = *window->Image1->Picture();
    EXPECT_EQ(picture.Pixel(0, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(picture.Pixel(72, 72), clWhite);
    EXPECT_EQ(picture.Pixel(72, 0), clBlack);
}

class ScaledWindowTest : public WindowTest, public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    ScaledWindowTest() : WindowTest(GetParam().first) {}
};

TEST_P(ScaledWindowTest, DrawsTheEyeAtEveryScale) {
    const int side = GetParam().second;
    EXPECT_EQ(window->Image1->Width(), side);
    DragUp(200);
    EXPECT_EQ(window->percText->text(), QStringLiteral("50"));
    const TBitmap& picture = *window->Image1->Picture();
    EXPECT_TRUE(SamePixels(picture, *ExpectedEye(side, 50)));
    const int r = side / 2;
    EXPECT_EQ(picture.Pixel(r, r + r / 2), clRed);
    EXPECT_EQ(picture.Pixel(r, r / 2), clWhite);
}

INSTANTIATE_TEST_SUITE_P(Dpi, ScaledWindowTest,
                         testing::Values(std::pair{96, 145}, std::pair{120, 181}, std::pair{144, 218}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& tested) {
                             return std::to_string(tested.param.first);
                         });

}  // namespace
