// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/glue/Application.h"
#include "platform/glue/ErrorReport.h"
#include "platform/glue/GraphicControl.h"
#include "platform/glue/StdCtrls.h"
#include "tests/support/MessageBoxCatcher.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/WindowMouse.h"

using namespace ClassLib;

namespace {

TEST(ErrorReport, TextEndsInAFullStop) {
    struct Case {
        const char* message;
        const char* shown;
    };
    for (const Case c :
         {Case{"Range check error", "Range check error."}, Case{"Done.", "Done."}, Case{"", "."}})
        EXPECT_EQ(ErrorReportText(std::runtime_error(c.message)), QString::fromUtf8(c.shown)) << c.message;
}

TEST(ErrorReport, AHandlerErrorIsShownAndTheProgramGoesOn) {
    QWidget window;
    auto* button = new TButton(&window);
    button->setGeometry(0, 0, 80, 25);
    window.show();
    int clicks = 0;
    QObject::connect(button, &TButton::OnClick, [&](QObject* sender) {
        RunReportingErrors([&] {
            EXPECT_EQ(sender, button);
            if (++clicks == 1) throw std::runtime_error("Integer overflow");
        });
    });

    MessageBoxCatcher box;
    box.ArmOnce();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(box.shown, 0) << "the box waits until the click has been handled";
    QApplication::processEvents();
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.title, QStringLiteral("catseye"));
    EXPECT_EQ(box.text, QStringLiteral("Integer overflow."));

    // The window keeps working: the next click runs the handler again, and nothing is reported.
    box.ArmOnce();
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(box.shown, 1);
}

// A window with one control at (50, 50), 40 × 40, that fails as told, and a catcher for the first box
// the report opens.
template <typename Control>
struct ReportingWindow {
    QWidget window;
    Control* control = new Control(&window);
    MessageBoxCatcher box;

    ReportingWindow() {
        window.resize(200, 200);
        control->SetBounds(50, 50, 40, 40);
        box.ArmOnce();
    }
};

// Records what reaches it; the first drag move runs a handler that fails.
class TFailingDragControl : public TGraphicControl {
  public:
    using TGraphicControl::TGraphicControl;
    std::vector<std::string> calls;

  protected:
    void MouseDown(TMouseButton, TShiftState, int, int) override { calls.push_back("down"); }
    void MouseMove(TShiftState shift, int, int) override {
        if (!shift.HoldsMouseButton()) return;
        calls.push_back("move");
        if (calls.size() == 2) RunReportingErrors([] { throw std::runtime_error("Integer overflow"); });
    }
    void MouseUp(TMouseButton, TShiftState, int, int) override { calls.push_back("up"); }
};

// Qt gives the pressed widget the mouse until the button is released, a grab that
// QWidget::mouseGrabber() does not report; the report must end it before its box.
TEST(ErrorReport, TheReportEndsTheDragThatHoldsTheMouse) {
    ReportingWindow<TFailingDragControl> shown;
    ASSERT_TRUE(ShowAndSettle(shown.window));
    auto& [window, control, box] = shown;
    QWindow& handle = *window.windowHandle();
    WindowMouse(handle, QEvent::MouseButtonPress, {60, 60}, Qt::LeftButton, Qt::LeftButton);
    WindowMouse(handle, QEvent::MouseMove, {150, 150}, Qt::NoButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(box.shown, 1);
    EXPECT_EQ(control->calls, (std::vector<std::string>{"down", "move", "up"}));

    // The button is still held, but the control no longer has the mouse.
    WindowMouse(handle, QEvent::MouseMove, {150, 160}, Qt::NoButton, Qt::LeftButton);
    WindowMouse(handle, QEvent::MouseButtonRelease, {150, 160}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(control->calls.size(), 3u);

    WindowMouse(handle, QEvent::MouseButtonPress, {60, 60}, Qt::LeftButton, Qt::LeftButton);
    WindowMouse(handle, QEvent::MouseMove, {60, 70}, Qt::NoButton, Qt::LeftButton);
    WindowMouse(handle, QEvent::MouseButtonRelease, {60, 70}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(control->calls, (std::vector<std::string>{"down", "move", "up", "down", "move", "up"}));
    EXPECT_EQ(box.shown, 1);
}

// Its paint fails when asked to, as a handler raised by the paint might; it records its mouse input.
class TFailingPaintControl : public TGraphicControl {
  public:
    using TGraphicControl::TGraphicControl;
    bool failPaint = false;
    std::vector<std::string> calls;

  protected:
    void Paint() override {
        if (!failPaint) return;
        failPaint = false;
        throw std::range_error("Range check error");
    }
    void MouseDown(TMouseButton, TShiftState, int, int) override { calls.push_back("down"); }
    void MouseUp(TMouseButton, TShiftState, int, int) override { calls.push_back("up"); }
};

// A modal box inside a paint would run an event loop where Qt expects none; the report waits until
// the paint has returned, but the mouse is taken back at once.
TEST(ErrorReport, AnErrorInAPaintIsShownAfterThePaintAndFreesTheMouseAtOnce) {
    ReportingWindow<TFailingPaintControl> shown;
    ASSERT_TRUE(ShowAndSettle(shown.window));
    auto& [window, control, box] = shown;
    QWindow& handle = *window.windowHandle();
    WindowMouse(handle, QEvent::MouseButtonPress, {60, 60}, Qt::LeftButton, Qt::LeftButton);
    control->failPaint = true;
    control->repaint();
    EXPECT_EQ(box.shown, 0) << "a box opened inside the paint";
    EXPECT_EQ(control->calls, (std::vector<std::string>{"down", "up"}));
    QApplication::processEvents();
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.title, QStringLiteral("catseye"));
    EXPECT_EQ(box.text, QStringLiteral("Range check error."));

    // The button is still held, but the control no longer has the mouse; the next paint succeeds.
    WindowMouse(handle, QEvent::MouseMove, {150, 150}, Qt::NoButton, Qt::LeftButton);
    WindowMouse(handle, QEvent::MouseButtonRelease, {150, 150}, Qt::LeftButton, Qt::NoButton);
    control->repaint();
    QApplication::processEvents();
    EXPECT_EQ(control->calls.size(), 2u);
    EXPECT_EQ(box.shown, 1);
}

}  // namespace
