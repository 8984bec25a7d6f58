// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QTest>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/glue/ErrorReport.h"
#include "platform/glue/GraphicControl.h"
#include "platform/pixels/Canvas.h"
#include "tests/support/AddressSanitizer.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/SendMouse.h"

using namespace ClassLib;

namespace {

// Records what the base delivers, and paints a one-colour face.
class TRecordingControl : public TGraphicControl {
  public:
    using TGraphicControl::TGraphicControl;
    // One entry per delivered call, in order. Tests compare the whole list, so an extra, missing
    // or reordered call fails them, and a change to an entry's wording breaks their expected
    // strings.
    std::vector<std::string> calls;
    // A TColor keeps red in its low byte: 0x00FF00 is green and 0xFF0000 shows as blue.
    TColor face = clRed;
    bool throwOnDown = false;
    // Whether KeyDown claims the key by setting it to 0.
    bool takeKeys = true;
    bool throwOnKey = false;
    // Makes MouseMove destroy the control, so set it only on one created with new.
    bool deleteOnMove = false;

  protected:
    void Paint() override {
        TBitmap composed(Width(), Height());
        composed.Canvas().Brush.Color = face;
        composed.Canvas().FillRect(Rect(0, 0, Width(), Height()));
        Canvas().Draw(0, 0, composed);
        // Recorded last, so a Paint that throws while drawing leaves no entry.
        calls.push_back("paint");
    }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
        // Throws before recording, so a failed press leaves no entry in calls.
        if (throwOnDown) throw std::runtime_error("Range check error");
        calls.push_back("down " + std::to_string(button) + " " + std::to_string(shift.Flags()) + " " +
                        std::to_string(x) + "," + std::to_string(y));
    }
    void MouseMove(TShiftState shift, int x, int y) override {
        if (deleteOnMove) {
            // No member may be touched after this, hence the immediate return without recording
            // the move.
            delete this;
            return;
        }
        calls.push_back("move " + std::to_string(shift.Flags()) + " " + std::to_string(x) + "," +
                        std::to_string(y));
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
        calls.push_back("up " + std::to_string(button) + " " + std::to_string(shift.Flags()) + " " +
                        std::to_string(x) + "," + std::to_string(y));
    }
    void CMMouseEnter() override { calls.push_back("enter"); }
    void CMMouseLeave() override { calls.push_back("leave"); }
    void KeyDown(std::uint16_t& key, TShiftState shift) override {
        if (throwOnKey) throw std::runtime_error("Integer overflow");
        // Recorded before the key is zeroed, so the entry holds the key code that arrived.
        calls.push_back("key " + std::to_string(key) + " " + std::to_string(shift.Flags()));
        if (takeKeys) key = 0;
    }
    bool DoMouseWheel(TShiftState shift, const TScrollDelta& delta) override {
        // The fields are angle, pixels, inverted, lines per notch and shift flags, the order in
        // which ScrollCase::arrives spells them.
        calls.push_back("scroll " + std::to_string(delta.Angle) + " " + std::to_string(delta.Pixels) + " " +
                        std::to_string(delta.Inverted) + " " + std::to_string(delta.LinesPerNotch) + " " +
                        std::to_string(shift.Flags()));
        return true;
    }
    // Reads Focused() during the notification, so the entry also checks that the state has changed
    // by then.
    void FocusChanged() override { calls.push_back(Focused() ? "focus in" : "focus out"); }
};

class GraphicControlTest : public ::testing::Test {
  protected:
    // Must be declared before control, whose initializer passes it as the parent.
    QWidget host;
    // Owned by host, which deletes it as a child. A control that deletes itself first is taken off
    // the host's list, so it is not deleted twice.
    TRecordingControl* control = new TRecordingControl(&host);
    void SetUp() override {
        host.resize(200, 200);
        // An offset from the host's corner makes control coordinates differ from host coordinates,
        // so a mix-up would show.
        control->SetBounds(20, 30, 40, 50);
    }
};

TEST_F(GraphicControlTest, IsAnAlienWidgetWithItsOwnBounds) {
    EXPECT_EQ(QRect(control->Left(), control->Top(), control->Width(), control->Height()),
              QRect(20, 30, 40, 50));
    control->SetWidth(41);
    control->SetHeight(51);
    EXPECT_EQ(control->size(), QSize(41, 51));
    host.show();
    EXPECT_FALSE(control->testAttribute(Qt::WA_NativeWindow));
    EXPECT_TRUE(control->testAttribute(Qt::WA_OpaquePaintEvent));
    // Without tracking, Qt delivers moves only while a button is held.
    EXPECT_TRUE(control->hasMouseTracking());
}

TEST_F(GraphicControlTest, MouseEventsArriveInControlCoordinatesWithButtonsAndKeys) {
    SendMouse(*control, QEvent::MouseButtonPress, {3, 4}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    // The point lies outside the 40 by 50 control and is expected unclipped, as in a drag that
    // leaves it.
    SendMouse(*control, QEvent::MouseMove, {-5, 70}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    SendMouse(*control, QEvent::MouseButtonRelease, {9, 8}, Qt::RightButton, Qt::NoButton,
              Qt::ControlModifier);
    SendMouse(*control, QEvent::MouseButtonPress, {1, 1}, Qt::MiddleButton, Qt::MiddleButton);
    SendMouse(*control, QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
    // The number after the button adds up flags: Shift 1, Ctrl 4, left 8, right 16, middle 32. The
    // first press is 1 + 8 = 9 and the two-button move 8 + 16 = 24. A release no longer counts the
    // button that went up, so only Ctrl's 4 remains.
    const std::vector<std::string> expected = {"down 0 9 3,4", "move 24 -5,70", "up 1 4 9,8", "down 2 32 1,1",
                                               "move 0 2,2"};
    EXPECT_EQ(control->calls, expected);
}

TEST_F(GraphicControlTest, EnterAndLeaveAreNotified) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(control, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control, &leave);
    EXPECT_EQ(control->calls, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(GraphicControlTest, ScreenShowsExactlyTheSurface) {
    host.show();
    // Has to be set before the first paint; the single "paint" expected below shows that the grab
    // got its pixels from one Paint with this colour.
    control->face = 0x00FF00;
    const QImage shown = control->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(40, 50));
    EXPECT_EQ(control->calls, std::vector<std::string>{"paint"});
    for (QPoint at : {QPoint(0, 0), QPoint(39, 49), QPoint(20, 25)})
        EXPECT_EQ(shown.pixelColor(at), QColor(0, 255, 0)) << at.x() << "," << at.y();
}

TEST_F(GraphicControlTest, AnErrorInAHandlerGoesToTheReportNotToQt) {
    std::vector<std::string> reported;
    SetErrorReport([&](const std::exception& error) { reported.push_back(error.what()); });
    control->throwOnDown = true;
    SendMouse(*control, QEvent::MouseButtonPress, {3, 4}, Qt::LeftButton, Qt::LeftButton);
    // The report holds a reference to the local vector, so it is cleared before that goes out of
    // scope. An ASSERT placed above this line could return early and leave the reference dangling.
    SetErrorReport({});
    EXPECT_EQ(reported, std::vector<std::string>{"Range check error"});
}

// Whether a key event was taken, after it has gone through the control and, if it was left there,
// its parents.
bool SendKey(QWidget& target, int key, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, keys);
    QApplication::sendEvent(&target, &event);
    // A plain parent widget ignores keys, so the event ends up unaccepted when the control has
    // left it.
    return event.isAccepted();
}

// Qt's largest widget has a surface of 2⁴⁸ pixels, more memory than a system gives.
TEST_F(GraphicControlTest, ASurfaceTheSystemCannotGiveIsReportedOnceAPaint) {
#if defined(CATSEYE_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the sanitizer ends the program where an allocation fails";
#else
    std::vector<std::string> reported;
    SetErrorReport([&](const std::exception& error) { reported.push_back(error.what()); });
    control->SetBounds(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Sent straight to the control, so the paint happens without a window being shown at that
    // size.
    QPaintEvent paint(QRect(0, 0, 10, 10));
    QApplication::sendEvent(control, &paint);
    SetErrorReport({});
    EXPECT_EQ(reported, std::vector<std::string>{"Out of system resources"});
    EXPECT_TRUE(control->calls.empty());
    // The failure must not stick: back at an ordinary size the same control gets a surface and
    // paints its red face.
    control->SetBounds(0, 0, 40, 50);
    host.show();
    EXPECT_EQ(control->grab().toImage().pixelColor(20, 25), QColor(255, 0, 0));
#endif
}

TEST_F(GraphicControlTest, NavigationKeysArriveAsVirtualKeysAndOnlyTakenOnesStopThere) {
    EXPECT_TRUE(SendKey(*control, Qt::Key_Up, Qt::ShiftModifier));
    for (int key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                    Qt::Key_End})
        EXPECT_TRUE(SendKey(*control, key)) << key;
    // Ctrl adds 4, while the keypad modifier has no flag of its own, so the entry is "key 38 4".
    EXPECT_TRUE(SendKey(*control, Qt::Key_Up, Qt::ControlModifier | Qt::KeypadModifier));
    // This key must not reach KeyDown at all, so it has no entry in the expected list.
    EXPECT_FALSE(SendKey(*control, Qt::Key_A)) << "a key the layer does not name";
    control->takeKeys = false;
    // The handler does see this key, hence the final "key 40 0", but leaves it non-zero, so the
    // event stays unaccepted.
    EXPECT_FALSE(SendKey(*control, Qt::Key_Down)) << "a key the control leaves";
    const std::vector<std::string> expected = {"key 38 1", "key 40 0", "key 37 0", "key 39 0", "key 33 0",
                                               "key 34 0", "key 36 0", "key 35 0", "key 38 4", "key 40 0"};
    EXPECT_EQ(control->calls, expected);
}

TEST_F(GraphicControlTest, AnErrorInAKeyHandlerGoesToTheReportNotToQt) {
    std::vector<std::string> reported;
    SetErrorReport([&](const std::exception& error) { reported.push_back(error.what()); });
    control->throwOnKey = true;
    SendKey(*control, Qt::Key_Up);
    SetErrorReport({});
    EXPECT_EQ(reported, std::vector<std::string>{"Integer overflow"});
}

struct ScrollCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // In Qt's units, where one notch of an ordinary wheel is 120; x is horizontal and y vertical.
    QPoint angle;
    QPoint pixels;
    bool inverted;
    int lines;
    const char* arrives;
};

void PrintTo(const ScrollCase& tested, std::ostream* out) {
    *out << tested.name;
}

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GraphicControlScrollTest : public GraphicControlTest,
                                 public ::testing::WithParamInterface<ScrollCase> {};

// Qt counts a horizontal scroll to the left as positive; the layer counts up and right.
TEST_P(GraphicControlScrollTest, ArrivesCountedUpOrRightWithTheDesktopsSettings) {
    const ScrollCase& tested = GetParam();
    // The setting belongs to the whole application, so it is saved here and put back before the
    // checks, leaving later tests unaffected.
    const int lines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(tested.lines);
    // Shift is held in each case, which is the final 1 in the expected strings.
    QWheelEvent event(QPointF(5, 5), QPointF(control->mapToGlobal(QPoint(5, 5))), tested.pixels, tested.angle,
                      Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, tested.inverted);
    QApplication::sendEvent(control, &event);
    QApplication::setWheelScrollLines(lines);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(control->calls, std::vector<std::string>{tested.arrives});
}

// Horizontal deltas change sign: x = -120 arrives as 120 and x = 40 as -40. With both axes present
// the larger one counts, so {-10, 30} gives 30. For "touchpad_right" the pixels come from the same
// axis as the angle, so {-7, 1} gives 7. An inverted scroll keeps its sign and only sets the flag.
INSTANTIATE_TEST_SUITE_P(
    Deltas, GraphicControlScrollTest,
    ::testing::Values(ScrollCase{"notch_up", {0, 120}, {}, false, 3, "scroll 120 0 0 3 1"},
                      ScrollCase{"part_of_a_notch_down", {0, -15}, {}, false, 3, "scroll -15 0 0 3 1"},
                      ScrollCase{"right", {-120, 0}, {}, false, 3, "scroll 120 0 0 3 1"},
                      ScrollCase{"left", {40, 0}, {}, false, 3, "scroll -40 0 0 3 1"},
                      ScrollCase{"mostly_up", {-10, 30}, {}, false, 3, "scroll 30 0 0 3 1"},
                      ScrollCase{"touchpad", {0, 24}, {0, 7}, false, 3, "scroll 24 7 0 3 1"},
                      ScrollCase{"touchpad_right", {-24, 0}, {-7, 1}, false, 3, "scroll 24 7 0 3 1"},
                      ScrollCase{"inverted", {0, -120}, {}, true, 3, "scroll -120 0 1 3 1"},
                      ScrollCase{"five_lines", {0, 120}, {}, false, 5, "scroll 120 0 0 5 1"}),
    [](const ::testing::TestParamInfo<ScrollCase>& tested) { return tested.param.name; });

// A control on a shown window, touched as a touchscreen delivers it.
class GraphicControlTouchTest : public GraphicControlTest {
  protected:
    void SetUp() override {
        // The base sets the bounds, which must be in place before the window is shown.
        GraphicControlTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no touch is sent to a
        // window that never appeared.
        ASSERT_TRUE(ShowAndSettle(host));
        // Showing the window records a paint, which would otherwise head each expected list.
        control->calls.clear();
    }
    static QPointingDevice* Screen() {
        // Made once, on first use, and kept, so the events of a touch all come from the same
        // device.
        static QPointingDevice* const device = QTest::createTouchDevice();
        return device;
    }
};

TEST_F(GraphicControlTouchTest, OneFingerIsTheLeftButtonAndNoMouseEventIsMadeOfIt) {
    // The temporary sends its event when it is destroyed at the end of the statement, so each
    // statement is one touch event.
    QTest::touchEvent(&host, Screen()).press(0, QPoint(3, 4), control);
    QTest::touchEvent(&host, Screen()).move(0, QPoint(3, -20), control);
    QTest::touchEvent(&host, Screen()).move(0, QPoint(60, -30), control);
    QTest::touchEvent(&host, Screen()).release(0, QPoint(61, -30), control);
    // Gives any mouse events made from the touch a chance to arrive; they would appear as extra
    // entries in calls.
    QApplication::processEvents();
    const std::vector<std::string> expected = {"down 0 8 3,4", "move 8 3,-20", "move 8 60,-30",
                                               "up 0 0 61,-30"};
    EXPECT_EQ(control->calls, expected);
}

TEST_F(GraphicControlTouchTest, OtherFingersAreIgnoredWhileTheFirstTouches) {
    QTest::touchEvent(&host, Screen()).press(0, QPoint(3, 4), control);
    // A touch event lists the fingers still down, so the first one is included as stationary,
    // which adds no entry.
    QTest::touchEvent(&host, Screen()).stationary(0).press(1, QPoint(30, 40), control);
    QTest::touchEvent(&host, Screen()).stationary(0).move(1, QPoint(30, 10), control);
    // One event carries both fingers: the move of finger 0 is delivered and the release of finger
    // 1 is not.
    QTest::touchEvent(&host, Screen()).move(0, QPoint(3, 2), control).release(1, QPoint(30, 10), control);
    QTest::touchEvent(&host, Screen()).release(0, QPoint(3, 2), control);
    QApplication::processEvents();
    const std::vector<std::string> expected = {"down 0 8 3,4", "move 8 3,2", "up 0 0 3,2"};
    EXPECT_EQ(control->calls, expected);
}

// A handler may delete the control; the rest of the touch event, another finger here, is then left
// alone.
TEST_F(GraphicControlTouchTest, AHandlerMayDeleteTheControlInTheMiddleOfATouch) {
    // Turns null when the control is destroyed, whereas the fixture's own pointer is left dangling
    // and must not be used afterwards.
    const QPointer<TRecordingControl> watched(control);
    QTest::touchEvent(&host, Screen()).press(0, QPoint(3, 4), control);
    control->deleteOnMove = true;
    // Both fingers are in one event, so after the move has deleted the control there is still a
    // press left to handle.
    QTest::touchEvent(&host, Screen()).move(0, QPoint(3, 2), control).press(1, QPoint(30, 10), control);
    EXPECT_TRUE(watched.isNull());
}

TEST_F(GraphicControlTest, FocusComingAndGoingIsNotified) {
    auto* other = new QWidget(&host);
    other->setFocusPolicy(Qt::StrongFocus);
    control->setFocusPolicy(Qt::TabFocus);
    ASSERT_TRUE(ShowAndSettle(host));
    host.activateWindow();
    // Qt sends focus events only within an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // Puts the focus on the sibling first, so that the control really gains it below, even if
    // showing the window had already given it the focus.
    other->setFocus(Qt::OtherFocusReason);
    control->calls.clear();
    control->setFocus(Qt::TabFocusReason);
    other->setFocus(Qt::OtherFocusReason);
    // Compared before events are processed again, so no paint queued by the focus change can get
    // into the list.
    EXPECT_EQ(control->calls, (std::vector<std::string>{"focus in", "focus out"}));
}

// Shown as a window of its own, a control is painted once for the show; after that a drawing on its
// canvas reaches the screen by a copy of the surface, without Paint.
TEST(GraphicControlWithoutParentTest, ShowsItsDrawingsWithoutPaintingAgain) {
    TRecordingControl control;
    control.SetBounds(0, 0, 10, 10);
    TBitmap blue(10, 10);
    blue.Canvas().Brush.Color = 0xFF0000;
    blue.Canvas().FillRect(Rect(0, 0, 10, 10));
    // Drawn before the show, and covered by it: Paint fills the control with its red face.
    control.Canvas().Draw(0, 0, blue);
    EXPECT_EQ(control.windowHandle(), nullptr) << "drawing shows no window";

    const auto paints = [&] { return std::count(control.calls.begin(), control.calls.end(), "paint"); };
    ASSERT_TRUE(ShowAndSettle(control));
    const auto shownPaints = paints();
    // The show may take more than one paint, so the later check compares with this count instead
    // of with 1.
    EXPECT_GE(shownPaints, 1);
    EXPECT_EQ(OnScreen(control).pixelColor(5, 5), QColor(255, 0, 0)) << "the show painted the red face";

    control.Canvas().Draw(0, 0, blue);
    QApplication::processEvents();
    EXPECT_EQ(paints(), shownPaints);
    EXPECT_EQ(OnScreen(control).pixelColor(5, 5), QColor(0, 0, 255));
}

// Keeps the region of every paint Qt delivers.
class TRegionRecordingControl : public TRecordingControl {
  public:
    using TRecordingControl::TRecordingControl;
    std::vector<QRegion> painted;

  protected:
    void paintEvent(QPaintEvent* event) override {
        // Noted before the base handles the event, in the control's own coordinates.
        painted.push_back(event->region());
        TRecordingControl::paintEvent(event);
    }
};

// Drawings on the canvas ask the screen for the box around what they changed, as one paint, and the
// rest of the screen keeps what it showed.
TEST(GraphicControlAreaTest, ADrawingRepaintsOnlyTheBoxAroundWhatItChanged) {
    QWidget host;
    host.resize(100, 100);
    auto* control = new TRegionRecordingControl(&host);
    control->SetBounds(10, 10, 40, 50);
    ASSERT_TRUE(ShowAndSettle(host));
    // Clears only the regions. The show's "paint" stays in calls, which is why the last check
    // expects 1.
    control->painted.clear();

    TCanvas& canvas = control->Canvas();
    canvas.Brush.Color = 0xFF0000;
    // Right and bottom are exclusive, so this fills x 2 to 5 and y 3 to 7.
    canvas.FillRect(Rect(2, 3, 6, 8));
    canvas.Pen.Color = 0x00FF00;
    canvas.MoveTo(20, 30);
    // The end point is not drawn, so the line covers x 20 to 24.
    canvas.LineTo(25, 30);
    canvas.MoveTo(60, 10);
    canvas.LineTo(70, 10);  // outside the control: nothing to show
    QApplication::processEvents();
    ASSERT_EQ(control->painted.size(), 1u);
    // The box spans x 2 to 24 and y 3 to 30, so it is 23 wide and 28 high. Had the line outside
    // counted, the box would reach further right.
    EXPECT_EQ(control->painted.front(), QRegion(2, 3, 23, 28));
    const QImage shown = OnScreen(*control);
    EXPECT_EQ(shown.pixelColor(2, 3), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixelColor(24, 30), QColor(0, 255, 0));
    EXPECT_EQ(shown.pixelColor(30, 40), QColor(255, 0, 0)) << "the face painted for the show stays";
    EXPECT_EQ(std::count(control->calls.begin(), control->calls.end(), "paint"), 1) << "only the show's";
}

}  // namespace
