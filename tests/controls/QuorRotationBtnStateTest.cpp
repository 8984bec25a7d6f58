// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QSignalSpy>

#include "tests/controls/WheelHarness.h"
#include "tests/support/ScreenProbe.h"

using namespace ClassLib;

namespace {

TEST_F(WheelTest, ConstructorGivesTheDefaultsAndAFullLastStep) {
    EXPECT_EQ(wheel->Width(), 30);
    EXPECT_EQ(wheel->Height(), 120);
    EXPECT_EQ(wheel->orientation(), TQuorRotationBtn::orVertical);
    EXPECT_EQ(wheel->bordercolor1(), 0x404040u);
    EXPECT_EQ(wheel->bordercolor2(), clGray);
    EXPECT_EQ(wheel->BGcolor(), clSilver);
    EXPECT_EQ(wheel->borderwidth(), 2);
    EXPECT_EQ(wheel->notchwidth(), 5);
    EXPECT_EQ(wheel->notchSpacing(), 5);
    EXPECT_EQ(wheel->notchColor(), clBlack);
    EXPECT_EQ(wheel->position(), 0);
    EXPECT_EQ(wheel->maximum(), 10);
    EXPECT_EQ(wheel->pixelratio(), 10);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 0);
    // Positions 0 to 10 take ten pixels each, 110 in all, so the last offset is 109 and position
    // 10 has its full width, 100 to 109.
    EXPECT_EQ(Inspect::PixelMax(*wheel), 109);
    EXPECT_FALSE(Inspect::Dragging(*wheel));
    EXPECT_EQ(Inspect::Bitmap(*wheel), nullptr) << "nothing is painted before the first paint";
}

TEST_F(WheelTest, SettersRecomputeTheTravelAndRaiseNoEvent) {
    // Placed before the first setter, so the zero at the end covers them all, including the
    // maximum that lowers the position.
    QSignalSpy changes(wheel, &TQuorRotationBtn::onChange);
    wheel->setPixelratio(4);
    // The travel is (maximum + 1) * ratio - 1: 11 * 4 - 1 = 43 here, and 21 * 4 - 1 = 83 once the
    // maximum is 20.
    EXPECT_EQ(Inspect::PixelMax(*wheel), 43);
    wheel->setPosition(7);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 28);
    wheel->setMaximum(20);
    EXPECT_EQ(wheel->position(), 7);
    EXPECT_EQ(Inspect::PixelMax(*wheel), 83);

    wheel->setMaximum(5);
    EXPECT_EQ(wheel->position(), 5) << "lowering the maximum lowers the position";
    EXPECT_EQ(Inspect::PixelPos(*wheel), 20);
    EXPECT_EQ(Inspect::PixelMax(*wheel), 23);

    // Offset 800 lies far past the travel's end at 23, so code that reads the position cannot
    // count on it being within the maximum.
    wheel->setPosition(200);
    EXPECT_EQ(wheel->position(), 200) << "the position setter does not clamp";
    EXPECT_EQ(Inspect::PixelPos(*wheel), 800);
    EXPECT_EQ(changes.count(), 0);
}

// A width that is too large becomes 0, not the largest that fits. Half is rounded down, so 31
// refuses 15. The height does not count: 100 by 30 takes a bevel of 20.
TEST_F(WheelTest, BorderwidthMustStayBelowHalfTheWidth) {
    struct Case {
        int width, height;
        quint8 asked, stored;
    } const cases[] = {
        {30, 100, 14, 14}, {30, 100, 15, 0}, {31, 100, 15, 0}, {100, 30, 20, 20}, {100, 30, 50, 0}};
    for (const Case& c : cases) {
        // The sides must be set first, since the setter checks against the current width. The
        // wheel is reused, so the second case also shows that a refused value replaces the stored
        // 14.
        wheel->SetBounds(0, 0, c.width, c.height);
        wheel->setBorderwidth(c.asked);
        EXPECT_EQ(wheel->borderwidth(), c.stored) << c.width << "x" << c.height << " asked " << int(c.asked);
    }
}

TEST_F(WheelTest, OrientationSwapsSidesOnlyWhenTheyDisagree) {
    struct Case {
        QSize before;
        TQuorRotationBtn::Torientation to;
        QSize after;
    } const cases[] = {
        {{30, 100}, TQuorRotationBtn::orHorizontal, {100, 30}},
        {{100, 30}, TQuorRotationBtn::orVertical, {30, 100}},
        {{30, 100}, TQuorRotationBtn::orVertical, {30, 100}},
        {{100, 30}, TQuorRotationBtn::orHorizontal, {100, 30}},
        {{50, 50}, TQuorRotationBtn::orHorizontal, {50, 50}},
        {{50, 50}, TQuorRotationBtn::orVertical, {50, 50}},
    };
    // The wheel carries its orientation over from the row before. In the fourth row it changes
    // from vertical to horizontal and yet keeps 100 by 30, so the sides decide the swap, not the
    // change of orientation. A square fits both.
    for (const Case& c : cases) {
        wheel->SetBounds(10, 20, c.before.width(), c.before.height());
        wheel->setOrientation(c.to);
        EXPECT_EQ(QSize(wheel->Width(), wheel->Height()), c.after)
            << c.before.width() << "x" << c.before.height();
        EXPECT_EQ(wheel->orientation(), c.to);
        EXPECT_EQ(QPoint(wheel->Left(), wheel->Top()), QPoint(10, 20));
    }
}

// A wheel may be shown as a window by itself: set up before it is shown, it only composes its face;
// once shown, every change reaches the screen.
TEST(WheelWithoutParentTest, ComposesUntilShownThenRepaintsOnEveryChange) {
    TQuorRotationBtn wheel;
    // Without ribs the pixel checked below shows the plain background, whatever the position.
    wheel.setNotchwidth(0);
    wheel.setBGcolor(clRed);
    wheel.setPosition(3);
    wheel.setOrientation(TQuorRotationBtn::orHorizontal);
    ASSERT_NE(Inspect::Bitmap(wheel), nullptr);
    EXPECT_EQ(Inspect::Bitmap(wheel)->Width(), 120);
    EXPECT_EQ(Inspect::Bitmap(wheel)->Height(), 30);
    EXPECT_EQ(Inspect::Bitmap(wheel)->Pixel(10, 10), clRed);
    EXPECT_EQ(wheel.windowHandle(), nullptr) << "setting properties shows no window";

    QSignalSpy paints(&wheel, &TQuorRotationBtn::onButtonPaint);
    ASSERT_TRUE(ShowAndSettle(wheel));
    EXPECT_GE(paints.count(), 1) << "the first show paints the face";
    // The number of paints at the first show is left open, so the count starts afresh for the
    // exact check at the end.
    paints.clear();
    EXPECT_TRUE(ScreenShows(wheel, *Inspect::Bitmap(wheel)));

    wheel.setNotchwidth(5);
    QApplication::processEvents();
    EXPECT_TRUE(ScreenShows(wheel, *Inspect::Bitmap(wheel))) << "after a setter";
    // The press turns nothing and adds no paint; the moves run along x because the wheel is
    // horizontal by now.
    SendMouse(wheel, QEvent::MouseButtonPress, {50, 15}, Qt::LeftButton, Qt::LeftButton);
    for (int x = 51; x <= 53; ++x) {
        SendMouse(wheel, QEvent::MouseMove, {x, 15}, Qt::NoButton, Qt::LeftButton);
        // Events are handled after each single move, so each step's face has to reach the screen
        // before the next one replaces it.
        QApplication::processEvents();
        EXPECT_TRUE(ScreenShows(wheel, *Inspect::Bitmap(wheel))) << "after a drag move to " << x;
    }
    // One for the notch width and one for each of the three moves.
    EXPECT_EQ(paints.count(), 4) << "one face for each change";
}

}  // namespace
