#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/glue/ErrorReport.h"
#include "platform/glue/GraphicControl.h"
#include "platform/pixels/Canvas.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/SendMouse.h"

namespace {

// Records what the base delivers, and paints a one-colour face.
class TRecordingControl : public TGraphicControl {
  public:
    using TGraphicControl::TGraphicControl;
    std::vector<std::string> calls;
    TColor face = clRed;
    bool throwOnDown = false;

  protected:
    void Paint() override {
        TBitmap composed(Width(), Height());
        composed.Canvas().Brush.Color = face;
        composed.Canvas().FillRect(Rect(0, 0, Width(), Height()));
        Canvas().Draw(0, 0, composed);
        calls.push_back("paint");
    }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
        if (throwOnDown) throw std::runtime_error("Range check error");
        calls.push_back("down " + std::to_string(button) + " " + std::to_string(shift.Flags()) + " " +
                        std::to_string(x) + "," + std::to_string(y));
    }
    void MouseMove(TShiftState shift, int x, int y) override {
        calls.push_back("move " + std::to_string(shift.Flags()) + " " + std::to_string(x) + "," +
                        std::to_string(y));
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
        calls.push_back("up " + std::to_string(button) + " " + std::to_string(shift.Flags()) + " " +
                        std::to_string(x) + "," + std::to_string(y));
    }
    void CMMouseEnter() override { calls.push_back("enter"); }
    void CMMouseLeave() override { calls.push_back("leave"); }
};

class GraphicControlTest : public ::testing::Test {
  protected:
    QWidget host;
    TRecordingControl* control = new TRecordingControl(&host);
    void SetUp() override {
        host.resize(200, 200);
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
    EXPECT_TRUE(control->hasMouseTracking());
}

TEST_F(GraphicControlTest, MouseEventsArriveInControlCoordinatesWithButtonsAndKeys) {
    SendMouse(*control, QEvent::MouseButtonPress, {3, 4}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    SendMouse(*control, QEvent::MouseMove, {-5, 70}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    SendMouse(*control, QEvent::MouseButtonRelease, {9, 8}, Qt::RightButton, Qt::NoButton,
              Qt::ControlModifier);
    SendMouse(*control, QEvent::MouseButtonPress, {1, 1}, Qt::MiddleButton, Qt::MiddleButton);
    SendMouse(*control, QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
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
    SetErrorReport({});
    EXPECT_EQ(reported, std::vector<std::string>{"Range check error"});
}

// Shown as a window of its own, a control is painted once for the show; after that a drawing on its
// canvas reaches the screen by a copy of the surface, without Paint.
TEST(GraphicControlWithoutParentTest, ShowsItsDrawingsWithoutPaintingAgain) {
    TRecordingControl control;
    control.SetBounds(0, 0, 10, 10);
    TBitmap blue(10, 10);
    blue.Canvas().Brush.Color = 0xFF0000;
    blue.Canvas().FillRect(Rect(0, 0, 10, 10));
    control.Canvas().Draw(0, 0, blue);
    EXPECT_EQ(control.windowHandle(), nullptr) << "drawing shows no window";

    const auto paints = [&] { return std::count(control.calls.begin(), control.calls.end(), "paint"); };
    ASSERT_TRUE(ShowAndSettle(control));
    const auto shownPaints = paints();
    EXPECT_GE(shownPaints, 1);
    EXPECT_EQ(OnScreen(control).pixelColor(5, 5), QColor(255, 0, 0)) << "the show painted the red face";

    control.Canvas().Draw(0, 0, blue);
    QApplication::processEvents();
    EXPECT_EQ(paints(), shownPaints);
    EXPECT_EQ(OnScreen(control).pixelColor(5, 5), QColor(0, 0, 255));
}

}  // namespace
