#include <stdexcept>

#include "tests/app/WindowHarness.h"
#include "tests/support/MessageBoxCatcher.h"

namespace {

TEST_F(WindowTest, AnErrorInAChangeHandlerIsReportedAndTheWindowKeepsWorking) {
    bool fail = true;
    QObject::connect(&Wheel(), &TQuorRotationBtn::onChange, [&](QObject*, quint8) {
        if (fail) throw std::runtime_error("Range check error");
    });
    MessageBoxCatcher box;
    box.ArmOnce();
    Press();
    pointer.ry() -= 4;
    SendMouse(Wheel(), QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.text, QStringLiteral("Range check error."));
    // The window's own handler ran before the failing one; the wheel kept its new position.
    EXPECT_EQ(window->percText->text(), QStringLiteral("1"));
    EXPECT_EQ(Wheel().position(), 1);
    Release();

    fail = false;
    DragUp(4);
    EXPECT_EQ(window->percText->text(), QStringLiteral("2"));
    EXPECT_TRUE(SamePixels(*window->Image1->Picture(), *ExpectedEye(145, 2)));
}

}  // namespace
