// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "tests/controls/WheelHarness.h"

using namespace ClassLib;

namespace {

// A new wheel has a maximum of 10 and ten pixels to a position, so its 11 positions cover pixels 0
// to 109.
TEST_F(WheelTest, ConstructedWheelTurnsOnePositionPerTenPixelsAndStopsAtItsLastPixel) {
    QSignalSpy changes(wheel, &TQuorRotationBtn::onChange);
    Press();
    Turn(9);
    EXPECT_EQ(changes.count(), 0);
    Turn(1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<QObject*>(), wheel);
    EXPECT_EQ(changes.at(0).at(1).value<quint8>(), 1);
    // Reaches pixel 100, and onChange comes once for each position passed, so Turn goes through
    // the pixels in between. MoveBy, used in other tests, makes its whole distance one move.
    Turn(90);
    EXPECT_EQ(wheel->position(), 10);
    EXPECT_EQ(changes.count(), 10);
    Turn(20);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 109);
    EXPECT_EQ(changes.count(), 10);
    // Counts back from the clamped pixel 109, not from the 120 the pointer reached, so travel
    // beyond the end is forgotten.
    Turn(-10);
    EXPECT_EQ(wheel->position(), 9);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 99);
}

struct AxisCase {
    const char* name;
    TQuorRotationBtn::Torientation orientation;
    // The one-pixel pointer step that raises the position. Vertical wheels use -1, as y grows
    // downwards on the screen.
    QPoint forward;
};

void PrintTo(const AxisCase& tested, std::ostream* out) {
    *out << tested.name;
}

class WheelAxisTest : public WheelTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(WheelAxisTest, TravelAlongTheAxisTurnsAndClampsAtBothEnds) {
    ApplyWindowLayout(GetParam().orientation);
    const QPoint forward = GetParam().forward;
    // Swapping the coordinates gives a step along the other axis: (0, -1) becomes (-1, 0).
    const QPoint across(forward.y(), forward.x());
    QSignalSpy changes(wheel, &TQuorRotationBtn::onChange);
    QSignalSpy paints(wheel, &TQuorRotationBtn::onButtonPaint);
    Press();
    // The 7 pixels lost at the start are not owed: the next three steps reach pixel 3 at once
    // instead of -4.
    MoveBy(-forward.x() * 7, -forward.y() * 7);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 0) << "clamped at the start";
    for (int i = 0; i < 3; ++i) MoveBy(forward.x(), forward.y());
    EXPECT_EQ(Inspect::PixelPos(*wheel), 3);
    EXPECT_EQ(changes.count(), 0) << "3 pixels stay within position 0";
    MoveBy(forward.x(), forward.y());
    EXPECT_EQ(Positions(changes), std::vector<int>{1});
    MoveBy(across.x() * 40, across.y() * 40);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 4) << "travel across the axis is ignored";
    // One jump from pixel 4 to 400, so onChange comes once with 100 and the positions in between
    // are not reported.
    MoveBy(forward.x() * 396, forward.y() * 396);
    EXPECT_EQ(wheel->position(), 100);
    MoveBy(forward.x() * 50, forward.y() * 50);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 403) << "clamped at the end";
    EXPECT_EQ(Positions(changes), (std::vector<int>{1, 100}));
    // One move back, three and one forward, one across and two long ones make 8. The moves that
    // leave the pixel as it was are counted as well.
    EXPECT_EQ(paints.count(), 8) << "every move during a drag repaints";
}

INSTANTIATE_TEST_SUITE_P(Orientations, WheelAxisTest,
                         ::testing::Values(AxisCase{"vertical", TQuorRotationBtn::orVertical, {0, -1}},
                                           AxisCase{"horizontal", TQuorRotationBtn::orHorizontal, {1, 0}}),
                         [](const ::testing::TestParamInfo<AxisCase>& tested) { return tested.param.name; });

TEST_F(WheelTest, OnChangeRunsBeforeTheRepaint) {
    ApplyWindowLayout(TQuorRotationBtn::orVertical);
    std::vector<std::string> order;
    QObject::connect(wheel, &TQuorRotationBtn::onChange, [&] { order.push_back("change"); });
    QObject::connect(wheel, &TQuorRotationBtn::onButtonPaint, [&] { order.push_back("paint"); });
    Press();
    Turn(3);
    // The first three pixels stay in position 0 and just repaint; clearing them leaves the one
    // move that crosses into position 1.
    order.clear();
    Turn(1);
    EXPECT_EQ(order, (std::vector<std::string>{"change", "paint"}));
}

TEST_F(WheelTest, PositionBeyondMaximumIsPulledBackByTheNextMove) {
    ApplyWindowLayout(TQuorRotationBtn::orVertical);
    // The setter accepts a position beyond the maximum of 100. The next move clamps it to pixel
    // 403, so onChange reports 100 even though the drag went forwards.
    wheel->setPosition(200);
    QSignalSpy changes(wheel, &TQuorRotationBtn::onChange);
    Press();
    Turn(1);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 403);
    EXPECT_EQ(Positions(changes), std::vector<int>{100});
}

TEST_F(WheelTest, MovesWithoutADragDoNothing) {
    QSignalSpy paints(wheel, &TQuorRotationBtn::onButtonPaint);
    // A held button alone is not a drag: without a press on the wheel, or after its release, moves
    // are ignored.
    MoveBy(0, -30, Qt::LeftButton);
    Press();
    Release();
    MoveBy(0, -30, Qt::LeftButton);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 0);
    EXPECT_EQ(paints.count(), 0);
}

TEST_F(WheelTest, AnyButtonDrags) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        wheel->setPosition(0);
        Press(button);
        // 25 pixels at ten to a position end inside position 2.
        MoveBy(0, -25, button);
        Release(button);
        EXPECT_EQ(wheel->position(), 2) << button;
        EXPECT_FALSE(Inspect::Dragging(*wheel));
    }
}

TEST_F(WheelTest, MoveWithNoButtonHeldEndsADragWhoseReleaseWasLost) {
    Press();
    MoveBy(0, -20);
    // This move ends the drag without turning the wheel, so it stays at pixel 20. Holding a button
    // again afterwards does not resume the drag; that takes a new press.
    MoveBy(0, -20, Qt::NoButton);
    EXPECT_FALSE(Inspect::Dragging(*wheel));
    MoveBy(0, -20, Qt::LeftButton);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 20);
}

TEST_F(WheelTest, LeavingDoesNotEndADrag) {
    Press();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(wheel, &leave);
    MoveBy(0, -20);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 20);
}

// Through the window, as the platform delivers it: the press grabs the mouse for the wheel.
TEST(WheelInWindowTest, DragGoesOnOutsideTheWheelAndEndsOnAnyReleaseThere) {
    QWidget window;
    window.resize(300, 400);
    auto* wheel = new TQuorRotationBtn(&window);
    wheel->SetBounds(100, 150, 30, 100);
    window.show();
    // The exposure comes through the event queue; a busy machine may take its time to run it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 60000));
    QWindow* handle = window.windowHandle();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        wheel->setPosition(0);
        // Window coordinates: with the wheel at (100, 150) this is its point (15, 50). The moves
        // then go to x = 250, right of the wheel, and in all 170 pixels up, past the last pixel
        // 109.
        QTest::mousePress(handle, button, {}, QPoint(115, 200));
        QTest::mouseMove(handle, QPoint(250, 160));
        QTest::mouseMove(handle, QPoint(250, 30));
        EXPECT_EQ(Inspect::PixelPos(*wheel), 109) << button;
        QTest::mouseRelease(handle, button, {}, QPoint(250, 30));
        EXPECT_FALSE(Inspect::Dragging(*wheel)) << button;
    }
}

TEST_F(WheelTest, EnterAndLeaveAreReportedExceptWhileDesigning) {
    QSignalSpy entered(wheel, &TQuorRotationBtn::OnEnter);
    QSignalSpy left(wheel, &TQuorRotationBtn::OnLeave);
    auto enterAndLeave = [&] {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(wheel, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(wheel, &leave);
    };
    enterAndLeave();
    ASSERT_EQ(entered.count(), 1);
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).value<QObject*>(), wheel);
    EXPECT_EQ(left.at(0).at(0).value<QObject*>(), wheel);

    // The same events are sent again while designing, and both counts must stay at 1.
    wheel->SetComponentState(csDesigning);
    enterAndLeave();
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
}

TEST_F(WheelTest, PixelratioZeroMovesOnePositionPerPixel) {
    wheel->setPixelratio(0);
    // A ratio of 0 works as one pixel to a position, so 11 positions end at pixel 10.
    EXPECT_EQ(Inspect::PixelMax(*wheel), 10);
    wheel->setPosition(2);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 2);
    Press();
    Turn(3);
    EXPECT_EQ(wheel->position(), 5);
    Turn(20);
    EXPECT_EQ(wheel->position(), 10);
}

TEST_F(WheelTest, LongestTravelDoesNotWrap) {
    wheel->setMaximum(255);
    wheel->setPixelratio(255);
    // The largest possible travel, 65279, still fits an unsigned 16-bit number, but a sum made
    // during a drag may not.
    EXPECT_EQ(Inspect::PixelMax(*wheel), 255 * 256 - 1);
    wheel->setPosition(255);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 255 * 255);
    wheel->setPosition(0);
    QSignalSpy changes(wheel, &TQuorRotationBtn::onChange);
    Press();
    MoveBy(0, -40000);
    // The second move would reach 80000, which wrapped to 16 bits would be 14464; it has to clamp
    // at 65279 instead. The first stopped at 40000 / 255, position 156.
    MoveBy(0, -40000);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 255 * 256 - 1);
    EXPECT_EQ(Positions(changes), (std::vector<int>{156, 255}));
    // Goes back by exactly the full travel, so it lands on pixel 0 with nothing left over.
    MoveBy(0, 65279);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 0);
    EXPECT_EQ(wheel->position(), 0);
}

}  // namespace
