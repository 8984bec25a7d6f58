// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QSignalSpy>
#include <stdexcept>

#include "platform/glue/ErrorReport.h"
#include "platform/glue/PaletteColors.h"
#include "tests/app/WindowHarness.h"
#include "tests/support/MessageBoxCatcher.h"
#include "tests/support/ScreenProbe.h"
#include "tests/support/WindowMouse.h"

using namespace ClassLib;

namespace {

// Fails the next lookup of a system colour, as checked arithmetic fails inside a handler, and
// answers as the desktop does after that and once it is gone.
class FailingColourOnce final : public TSystemColors {
  public:
    FailingColourOnce() { SetSystemColors(this); }
    ~FailingColourOnce() override {
        static const TPaletteColors desktop;
        SetSystemColors(&desktop);
    }
    TColor PlainColor(unsigned index) const override {
        if (!failed_) {
            failed_ = true;
            throw std::overflow_error("Integer overflow");
        }
        return desktop_.PlainColor(index);
    }

  private:
    TPaletteColors desktop_;
    mutable bool failed_ = false;
};

TEST_F(WindowTest, AnErrorInTheResetHandlerStopsThereAndIsReported) {
    DragUp(8);
    int laterHandlers = 0;
    QObject::connect(window->Button1, &TButton::OnClick, [&] { ++laterHandlers; });
    MessageBoxCatcher box;
    box.ArmOnce();
    {
        FailingColourOnce failing;
        // An error that left the handler would leave click() here too, and fail this test.
        window->Button1->click();
    }
    QApplication::processEvents();
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.title, QStringLiteral("catseye"));
    EXPECT_EQ(box.text, QStringLiteral("Integer overflow."));
    EXPECT_EQ(laterHandlers, 1) << "the click went on to the handlers connected after the failing one";
    EXPECT_EQ(Wheel().position(), 2) << "the reset stopped at its first step";
    EXPECT_EQ(window->percText->text(), QStringLiteral("2"));

    window->Button1->click();
    QApplication::processEvents();
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(Wheel().position(), 0);
    EXPECT_EQ(window->percText->text(), QStringLiteral("0"));
}

// Through the window, as the window system delivers a user's drag: the press gives the wheel the
// mouse until the button is released, and the error's box must take it back.
TEST_F(WindowTest, AnErrorInAChangeHandlerEndsTheDragAndTheWindowGoesOn) {
    bool fail = true;
    // Written as every handler is written: its body runs through the layer's guard.
    QObject::connect(&Wheel(), &TQuorRotationBtn::onChange, [&](QObject*, quint8) {
        RunReportingErrors([&] {
            if (fail) throw std::runtime_error("Range check error");
        });
    });
    ASSERT_TRUE(ShowAndSettle(*window));
    QWindow& handle = *window->windowHandle();
    const QPoint grip = Wheel().mapTo(window.get(), QPoint(15, 50));
    const auto up = [&](int pixels) { return grip - QPoint(0, pixels); };

    MessageBoxCatcher box;
    box.ArmOnce();
    WindowMouse(handle, QEvent::MouseButtonPress, up(0), Qt::LeftButton, Qt::LeftButton);
    WindowMouse(handle, QEvent::MouseMove, up(4), Qt::NoButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.text, QStringLiteral("Range check error."));
    // The window's own handler ran before the failing one; the wheel kept its new position.
    EXPECT_EQ(window->percText->text(), QStringLiteral("1"));
    EXPECT_EQ(Wheel().position(), 1);
    EXPECT_FALSE(Inspect::Dragging(Wheel())) << "the report ended the drag before its box";

    // The button is still down, yet the drag is over: moves with it or without it turn nothing.
    fail = false;
    WindowMouse(handle, QEvent::MouseMove, up(40), Qt::NoButton, Qt::LeftButton);
    WindowMouse(handle, QEvent::MouseMove, up(20), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Inspect::PixelPos(Wheel()), 4);

    // A new press starts a new drag from where it is.
    WindowMouse(handle, QEvent::MouseButtonPress, up(20), Qt::LeftButton, Qt::LeftButton);
    WindowMouse(handle, QEvent::MouseMove, up(24), Qt::NoButton, Qt::LeftButton);
    WindowMouse(handle, QEvent::MouseButtonRelease, up(24), Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(Inspect::PixelPos(Wheel()), 8);
    EXPECT_EQ(window->percText->text(), QStringLiteral("2"));
    EXPECT_TRUE(SamePixels(*window->Image1->Picture(), *ExpectedEye(145, 2)));
    EXPECT_EQ(box.shown, 1);
}

}  // namespace
