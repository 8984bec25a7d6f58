#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "platform/glue/Application.h"
#include "platform/glue/StdCtrls.h"
#include "tests/support/MessageBoxCatcher.h"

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
        EXPECT_EQ(sender, button);
        if (++clicks == 1) throw std::runtime_error("Integer overflow");
    });

    MessageBoxCatcher box;
    box.ArmOnce();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.title, QStringLiteral("catseye"));
    EXPECT_EQ(box.text, QStringLiteral("Integer overflow."));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // The window keeps working: the next click runs the handler again, and nothing is reported.
    box.ArmOnce();
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(box.shown, 1);
}

}  // namespace
