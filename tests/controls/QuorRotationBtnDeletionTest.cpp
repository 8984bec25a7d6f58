// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// A handler may delete the wheel, or its window, from inside any of the wheel's signals, whatever
// raised the signal; the wheel must not touch itself afterwards. Under AddressSanitizer a case that
// touches the freed wheel stops with a use-after-free.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "tests/controls/WheelHarness.h"
#include "tests/support/ScreenProbe.h"

namespace {

// What sets the signal off. The enumerators index the table in Name, so both must keep the same
// order; the same holds for Signal and Deletion.
enum class Raiser {
    Drag,
    Touch,
    Key,
    Scroll,
    Accessibility,
    SetPosition,
    SetMaximum,
    SetColour,
    Enter,
    Leave,
    Paint
};
enum class Signal { onChange, positionChanged, onButtonPaint, OnEnter, OnLeave };
// CloseWindow relies on the window's delete-on-close attribute. SettersThenDelete first changes
// the wheel from inside its own signal, then deletes it.
enum class Deletion { Delete, DeleteLater, DeleteWindow, CloseWindow, SettersThenDelete };

struct DeletionCase {
    Raiser raiser;
    Signal signal;
    Deletion deletion;
};

// The names become parts of the test names, where GoogleTest accepts just letters, digits and
// underscores.
const char* Name(Raiser raiser) {
    static const char* const names[] = {"drag",          "touch",       "key",        "scroll",
                                        "accessibility", "setPosition", "setMaximum", "setBGcolor",
                                        "enter",         "leave",       "paint"};
    return names[static_cast<int>(raiser)];
}

const char* Name(Signal signal) {
    static const char* const names[] = {"onChange", "positionChanged", "onButtonPaint", "OnEnter", "OnLeave"};
    return names[static_cast<int>(signal)];
}

const char* Name(Deletion deletion) {
    static const char* const names[] = {"delete", "deleteLater", "deleteWindow", "closeWindow",
                                        "settersThenDelete"};
    return names[static_cast<int>(deletion)];
}

// Every signal each raiser raises, with every way of deleting. A paint event is Qt's own step, which
// itself may not have its widget deleted under it, so a handler of a paint defers the deletion.
std::vector<DeletionCase> Cases() {
    struct Raises {
        Raiser raiser;
        std::vector<Signal> raised;
    };
    // Input from the user or an accessibility client raises all three. The position and maximum
    // setters are listed below without onChange.
    const std::vector<Signal> turning = {Signal::onChange, Signal::positionChanged, Signal::onButtonPaint};
    const std::vector<Raises> raisers = {
        {Raiser::Drag, turning},
        {Raiser::Touch, turning},
        {Raiser::Key, turning},
        {Raiser::Scroll, turning},
        {Raiser::Accessibility, turning},
        {Raiser::SetPosition, {Signal::positionChanged, Signal::onButtonPaint}},
        {Raiser::SetMaximum, {Signal::positionChanged, Signal::onButtonPaint}},
        {Raiser::SetColour, {Signal::onButtonPaint}},
        {Raiser::Enter, {Signal::OnEnter}},
        {Raiser::Leave, {Signal::OnLeave}},
        {Raiser::Paint, {Signal::onButtonPaint}},
    };
    const std::vector<Deletion> every = {Deletion::Delete, Deletion::DeleteLater, Deletion::DeleteWindow,
                                         Deletion::CloseWindow, Deletion::SettersThenDelete};
    // Both leave the wheel alive until the paint has returned: closing a window with
    // WA_DeleteOnClose posts its deletion instead of running it at once.
    const std::vector<Deletion> deferred = {Deletion::DeleteLater, Deletion::CloseWindow};
    std::vector<DeletionCase> cases;
    // Gives 112 cases: five turning raisers with 3 signals and 5 deletions make 75, the two
    // setters of position and maximum 20, colour, enter and leave 15, and paint 2.
    for (const Raises& raises : raisers)
        for (const Signal signal : raises.raised)
            for (const Deletion deletion : raises.raiser == Raiser::Paint ? deferred : every)
                cases.push_back({raises.raiser, signal, deletion});
    return cases;
}

class WheelDeletionTest : public ::testing::TestWithParam<DeletionCase> {
  protected:
    void SetUp() override {
        // Without this, close() would just hide the window and the CloseWindow cases would leave
        // the wheel alive.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(200, 200);
        wheel->SetBounds(50, 20, 30, 100);
        wheel->setMaximum(100);
        wheel->setPixelratio(4);
        // Starts in the middle, at pixel 200, so that a turn either way has room and the later
        // setters bring a real change. No handler is connected yet, so this does not count as the
        // signal under test.
        wheel->setPosition(50);
        // The window must be visible, because Qt does not paint a hidden widget and the paint
        // signals would not come.
        ASSERT_TRUE(ShowAndSettle(*window));
    }
    // The pointer is null if the case already deleted the window, and deleting null does nothing.
    // Otherwise the window takes a surviving wheel with it as its child.
    void TearDown() override { delete watchedWindow.data(); }

    // Deletes the wheel as the case says, once, from inside the handler of the case's signal.
    void Arm() {
        // Captures the fixture, not the wheel, so its members can still be reached once the wheel
        // is gone.
        auto act = [this] {
            if (fired) return;
            // Set before acting, because the action can raise the same signal again. In a
            // positionChanged case setMaximum(3) pulls the position down from 50 and re-enters
            // this handler, which must then return at once.
            fired = true;
            switch (GetParam().deletion) {
                case Deletion::Delete:
                    delete wheel;
                    break;
                case Deletion::DeleteLater:
                    wheel->deleteLater();
                    break;
                case Deletion::DeleteWindow:
                    delete window;
                    break;
                case Deletion::CloseWindow:
                    window->close();
                    break;
                case Deletion::SettersThenDelete:
                    wheel->setMaximum(3);
                    wheel->setPosition(200);
                    wheel->setPixelratio(7);
                    wheel->setBGcolor(ClassLib::clRed);
                    wheel->setOrientation(TQuorRotationBtn::orHorizontal);
                    delete wheel;
                    break;
            }
        };
        // Just the signal under test gets the handler, so the deletion happens at that point of
        // the wheel's work and not at an earlier signal.
        switch (GetParam().signal) {
            case Signal::onChange:
                QObject::connect(wheel, &TQuorRotationBtn::onChange, act);
                break;
            case Signal::positionChanged:
                QObject::connect(wheel, &TQuorRotationBtn::positionChanged, act);
                break;
            case Signal::onButtonPaint:
                QObject::connect(wheel, &TQuorRotationBtn::onButtonPaint, act);
                break;
            case Signal::OnEnter:
                QObject::connect(wheel, &TQuorRotationBtn::OnEnter, act);
                break;
            case Signal::OnLeave:
                QObject::connect(wheel, &TQuorRotationBtn::OnLeave, act);
                break;
        }
    }

    static QPointingDevice* Screen() {
        // Created once and shared by the touch cases, so they do not each register another device.
        static QPointingDevice* const device = QTest::createTouchDevice();
        return device;
    }

    // Does what the case's raiser does, step by step for as long as the wheel lives.
    void Raise() {
        // In the wheel's own coordinates, the middle of its 30 by 100 pixels.
        const QPoint start(15, 50);
        switch (GetParam().raiser) {
            case Raiser::Drag:
                SendMouse(*wheel, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
                // Moves one pixel at a time: the first repaints, and the fourth, at pixel 204,
                // reaches position 51 and raises the change signals. The loop stops once the wheel
                // is gone, since the next send would dereference it.
                for (int up = 1; up <= 12 && watched; ++up)
                    SendMouse(*wheel, QEvent::MouseMove, start - QPoint(0, up), Qt::NoButton, Qt::LeftButton);
                break;
            case Raiser::Touch:
                QTest::touchEvent(window, Screen()).press(0, start, wheel);
                // Watching the wheel covers the window too, because deleting the window deletes
                // its child.
                for (int up = 1; up <= 12 && watched; ++up)
                    QTest::touchEvent(window, Screen()).move(0, start - QPoint(0, up), wheel);
                if (watched) QTest::touchEvent(window, Screen()).release(0, start - QPoint(0, 12), wheel);
                break;
            case Raiser::Key: {
                QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
                // Sent straight to the wheel, so the case does not depend on keyboard focus.
                QApplication::sendEvent(wheel, &up);
                break;
            }
            case Raiser::Scroll: {
                // An angle delta of 120 is one notch of a common mouse wheel in Qt's units.
                QWheelEvent notch(QPointF(start), QPointF(wheel->mapToGlobal(start)), QPoint(),
                                  QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(wheel, &notch);
                break;
            }
            case Raiser::Accessibility:
                QAccessible::queryAccessibleInterface(wheel)->valueInterface()->setCurrentValue(60);
                break;
            case Raiser::SetPosition:
                wheel->setPosition(7);
                break;
            case Raiser::SetMaximum:
                // Must be below the current position 50, since a maximum that leaves the position
                // in range raises no positionChanged.
                wheel->setMaximum(20);
                break;
            case Raiser::SetColour:
                wheel->setBGcolor(ClassLib::clWhite);
                break;
            case Raiser::Enter: {
                const QPointF at(start);
                QEnterEvent enter(at, at, QPointF(wheel->mapToGlobal(start)));
                QApplication::sendEvent(wheel, &enter);
                break;
            }
            case Raiser::Leave: {
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(wheel, &leave);
                break;
            }
            case Raiser::Paint:
                // repaint() paints before it returns, unlike update(), so the handler runs within
                // this call.
                wheel->repaint();
                break;
        }
    }

    QWidget* window = new QWidget;
    TQuorRotationBtn* wheel = new TQuorRotationBtn(window);
    // The guarded pointers turn null when their objects die, while window and wheel keep the stale
    // address. They are declared after the raw pointers because their initialisers read them.
    QPointer<QWidget> watchedWindow{window};
    QPointer<TQuorRotationBtn> watched{wheel};
    bool fired = false;
};

TEST_P(WheelDeletionTest, AHandlerMayDeleteTheWheel) {
    Arm();
    Raise();
    // Tells a signal that never came apart from a wheel that survived its deletion.
    EXPECT_TRUE(fired) << "the signal was not raised";
    // Deferred deletions are sent explicitly, because processEvents() does not run them when no
    // event loop has been entered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(watched.isNull()) << "the wheel outlived its deletion";
}

INSTANTIATE_TEST_SUITE_P(RaisersSignalsAndDeletions, WheelDeletionTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DeletionCase>& tested) {
                             // Yields names such as drag_onChange_delete, which must be unique
                             // within the suite.
                             return std::string(Name(tested.param.raiser)) + "_" + Name(tested.param.signal) +
                                    "_" + Name(tested.param.deletion);
                         });

// Setters called from a handler, and a handler that turns the wheel back, leave it consistent.
TEST_F(WheelTest, SettersFromInsideAHandlerLeaveTheWheelConsistent) {
    ApplyWindowLayout(TQuorRotationBtn::orVertical);
    int calls = 0;
    QObject::connect(wheel, &TQuorRotationBtn::onChange, [&](QObject*, quint8 position) {
        ++calls;
        // Runs inside the drag's own move, at pixel 8. The setter does not raise onChange, so
        // calls stays at 2: one for position 1 and one for position 2.
        if (position == 2) wheel->setPosition(0);
    });
    Press();
    Turn(8);
    EXPECT_EQ(wheel->position(), 0);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 0);
    EXPECT_EQ(calls, 2);
    // Four pixels on from the handler's 0 give pixel 4. Had the drag kept its own count from pixel
    // 8, it would have reached 12.
    Turn(4);
    EXPECT_EQ(wheel->position(), 1) << "the drag goes on from where the handler put the wheel";
    EXPECT_EQ(Inspect::PixelPos(*wheel), 4);
}

}  // namespace
