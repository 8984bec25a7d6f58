// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QWheelEvent>
#include <vector>

#include "tests/app/WindowHarness.h"
#include "tests/support/AccessibleEvents.h"
#include "tests/support/ScreenProbe.h"

namespace {

// The window as a keyboard user and assistive technology meet it: shown, active, with the focus
// where the window gives it.
class WindowAccessTest : public WindowTest {
  protected:
    // Keys reach a focus widget only in an active window, so activation is awaited as well as the
    // showing. A failed assertion here keeps the test's body from running.
    void SetUp() override {
        ASSERT_TRUE(ShowAndSettle(*window));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The key goes to the window, not to a chosen widget, so Qt itself finds the focus widget and
    // lets Tab move the focus. Pending events then run, so the checks see the settled state.
    void Key(Qt::Key key) {
        QTest::keyClick(window->windowHandle(), key);
        QApplication::processEvents();
    }
    // The window's accessible child with this name, or nullptr.
    QAccessibleInterface* Named(const QString& name) const {
        // Only the window's direct children are searched, and the first match wins.
        QAccessibleInterface* form = QAccessible::queryAccessibleInterface(window.get());
        for (int i = 0; i < form->childCount(); ++i)
            if (form->child(i)->text(QAccessible::Name) == name) return form->child(i);
        return nullptr;
    }
    // The read-out, the eye's description and its picture must agree on p. The picture is compared
    // with an eye drawn on white, so this does not suit a picture cleared by the reset button,
    // which starts in the face colour.
    void ExpectShows(int p) {
        EXPECT_EQ(window->percText->text(), QString::number(p));
        EXPECT_EQ(window->Image1->accessibleDescription(), QStringLiteral("%1 %").arg(p));
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(window->Image1->Picture(), nullptr);
        EXPECT_TRUE(SamePixels(*window->Image1->Picture(), *ExpectedEye(145, static_cast<std::uint8_t>(p))));
    }
};

TEST_F(WindowAccessTest, TabGoesFromResetToTheWheelAndKeysTurnIt) {
    EXPECT_EQ(QApplication::focusWidget(), window->Button1) << "the window opens with reset focused";
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &Wheel());
    Key(Qt::Key_Up);
    ExpectShows(1);
    // From 1, a page is ten positions: 1 + 10 = 11.
    Key(Qt::Key_PageUp);
    ExpectShows(11);
    Key(Qt::Key_End);
    ExpectShows(100);
    // Left turns down by one, from 100 to 99.
    Key(Qt::Key_Left);
    ExpectShows(99);
    Key(Qt::Key_Home);
    ExpectShows(0);
    EXPECT_TRUE(ScreenShows(Wheel(), *Inspect::Bitmap(Wheel())));
    // The wheel and the button are the only tab stops, so a second Tab wraps round to the button.
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->Button1);
}

TEST_F(WindowAccessTest, ANotchOverTheWheelTurnsItThreePositions) {
    const QPoint over = Wheel().mapTo(window.get(), QPoint(15, 50));
    // An angle of 120 is one notch in Qt's eighths of a degree; the pixel delta stays null, as a
    // plain mouse wheel reports it.
    QWheelEvent notch(QPointF(over), QPointF(window->mapToGlobal(over)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->windowHandle(), &notch);
    QApplication::processEvents();
    // The desktop's setting is the expected value, so the check also holds where it is not three.
    ExpectShows(QApplication::wheelScrollLines());
    EXPECT_EQ(QApplication::focusWidget(), window->Button1) << "scrolling does not take the focus";
}

TEST_F(WindowAccessTest, AssistiveTechnologyReadsEveryControl) {
    QAccessibleInterface* wheel = Named(QStringLiteral("percentage"));
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->object(), &Wheel());
    EXPECT_EQ(wheel->role(), QAccessible::Slider);
    EXPECT_EQ(wheel->valueInterface()->currentValue().toInt(), 0);
    EXPECT_EQ(wheel->valueInterface()->maximumValue().toInt(), 100);

    QAccessibleInterface* eye = Named(QStringLiteral("cat's eye"));
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->object(), window->Image1);
    EXPECT_EQ(eye->role(), QAccessible::Graphic);
    EXPECT_EQ(eye->text(QAccessible::Description), QString()) << "nothing is shown yet";

    QAccessibleInterface* reset = Named(QStringLiteral("reset"));
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->role(), QAccessible::PushButton);

    // Four pixels make one position, so 148 pixels reach 148 / 4 = 37.
    DragUp(148);
    EXPECT_EQ(eye->text(QAccessible::Description), QStringLiteral("37 %"));
    EXPECT_NE(Named(QStringLiteral("37")), nullptr) << "the read-out is read as its text";
}

// Setting the value is a turn of the wheel: onChange draws the eye and the read-out, and each change
// reaches assistive technology.
TEST_F(WindowAccessTest, SettingTheValueTurnsTheWheelAndTheWindowFollows) {
    // Events are kept in order of arrival, so comparing the whole list also catches a repeated,
    // missing or misplaced one.
    std::vector<std::pair<QObject*, QAccessible::Event>> heard;
    AccessibleEvents events([&](QAccessibleEvent& event) {
        if (event.type() == QAccessible::ValueChanged || event.type() == QAccessible::DescriptionChanged ||
            event.type() == QAccessible::NameChanged)
            heard.emplace_back(event.object(), event.type());
    });
    QAccessibleValueInterface* value = Named(QStringLiteral("percentage"))->valueInterface();
    value->setCurrentValue(37);
    QApplication::processEvents();
    EXPECT_EQ(Wheel().position(), 37);
    // A value set from outside also moves the pixel position, to 37 * 4 = 148, where a later drag
    // goes on.
    EXPECT_EQ(Inspect::PixelPos(Wheel()), 148);
    ExpectShows(37);
    const std::vector<std::pair<QObject*, QAccessible::Event>> turned = {
        {&Wheel(), QAccessible::ValueChanged},
        {window->Image1, QAccessible::DescriptionChanged},
        {window->percText, QAccessible::NameChanged}};
    EXPECT_EQ(heard, turned);

    // The turn's events are dropped so that the next list holds the reset's alone.
    heard.clear();
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    EXPECT_EQ(value->currentValue().toInt(), 0);
    EXPECT_EQ(window->Image1->accessibleDescription(), QStringLiteral("0 %"));
    EXPECT_EQ(window->percText->text(), QStringLiteral("0"));
    // Here the eye is announced before the wheel, whereas in a turn the wheel comes first.
    const std::vector<std::pair<QObject*, QAccessible::Event>> reset = {
        {window->Image1, QAccessible::DescriptionChanged},
        {&Wheel(), QAccessible::ValueChanged},
        {window->percText, QAccessible::NameChanged}};
    EXPECT_EQ(heard, reset);
}

}  // namespace
