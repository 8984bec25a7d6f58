// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The ThumbWheel control's face: its input and motion, in a Qt Quick window on the offscreen platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QStyleHints>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/quick/QuickScene.h"
#include "tests/support/AccessibleEvents.h"

// Reaches the item's clock and timer, as the widget's tests reach its private class.
struct QuorThumbWheelItemProbe {
    static void UseClock(QuorThumbWheelItem& wheel, const std::int64_t& now) {
        wheel.motion_.clock = [&now] { return now; };
        wheel.motion_.frameInterval = 0;
    }
    static bool Moving(const QuorThumbWheelItem& wheel) { return wheel.motion_.Running(); }
    static std::int64_t Offset(const QuorThumbWheelItem& wheel) { return wheel.model_.Travel().Offset(); }
    static std::int64_t Turned(const QuorThumbWheelItem& wheel) { return wheel.model_.Travel().Turned(); }
};

namespace {

constexpr std::int64_t kMs = 1'000'000;

// A vertical wheel of 0 .. 100 at 10 pixels a step, whose signals the test hears in order.
class ThumbWheelItemTest : public ::testing::Test {
  protected:
    // Room around the wheel, so that the pointer stays on the window while it drags far.
    ThumbWheelItemTest() : scene("", {30, 120}, 400) {
        QuorThumbWheelItemProbe::UseClock(wheel, now);
        QObject::connect(&wheel, &QuorThumbWheelItem::valueChanged, [this] {
            heard.push_back("value " + std::to_string(static_cast<int>(wheel.value())));
        });
        QObject::connect(&wheel, &QuorThumbWheelItem::moved, [this] { heard.push_back("moved"); });
        QObject::connect(&wheel, &QuorThumbWheelItem::pressedChanged,
                         [this] { heard.push_back(wheel.isPressed() ? "pressed" : "released"); });
    }

    // At a point in the wheel's own coordinates.
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        at = wheel.mapToScene(at);
        // A move changes no button; Qt takes one named on a move for a press.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, scene.window.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene.window, &event);
    }
    // A drag by `dy` pixels down (negative: up), a move every 10 ms, then let go.
    void Drag(const std::vector<int>& moves) {
        QPointF at(15, 60);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        for (const int dy : moves) {
            now += 10 * kMs;
            at.ry() += dy;
            Mouse(QEvent::MouseMove, at, Qt::LeftButton);
        }
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    void Scroll(QPoint pixels, QPoint angle) {
        const QPointF at = wheel.mapToScene({15, 60});
        QWheelEvent event(at, scene.window.mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&scene.window, &event);
    }
    // Frames until the wheel rests, the clock 16 ms on before each; the values it showed.
    std::vector<double> RunToRest() {
        std::vector<double> values;
        while (QuorThumbWheelItemProbe::Moving(wheel) && values.size() < 10000) {
            now += 16 * kMs;
            QCoreApplication::processEvents();
            values.push_back(wheel.value());
        }
        return values;
    }

    std::int64_t now = 5'000'000 * kMs;
    QuickScene scene;
    QuorThumbWheelItem& wheel = *scene.wheel;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST_F(ThumbWheelItemTest, ADragTurnsOneStepPerPixelsPerStepAndTheRibsFollowEveryPixel) {
    Drag({-4, -4, -4, -13});
    EXPECT_EQ(wheel.value(), 2);
    EXPECT_EQ(heard, (Heard{"pressed", "value 1", "moved", "value 2", "moved", "released"}));
    // Released, the ribs rest on the first pixel of the value's step.
    EXPECT_EQ(QuorThumbWheelItemProbe::Offset(wheel), 20);

    heard.clear();
    wheel.setLive(false);
    Drag({30, -5, 40});
    EXPECT_EQ(wheel.value(), 0);
    // Without `live` the position follows the hand and moved() with it, as a Slider's; the value
    // waits for the release.
    EXPECT_EQ(heard, (Heard{"pressed", "moved", "released", "value 0"}));
}

TEST_F(ThumbWheelItemTest, AHorizontalWheelTurnsRightwardsAndATouchDragsLikeAMouse) {
    wheel.setOrientation(Qt::Horizontal);
    wheel.setSize({120, 30});
    QPointF at(10, 15);
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(QEvent::MouseMove, at += QPointF(35, -20), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_EQ(wheel.value(), 3);

    wheel.setOrientation(Qt::Vertical);
    wheel.setSize({30, 120});
    // Qt keeps a touch device to the end; one held for the whole run is no leak.
    static QPointingDevice* const finger = QTest::createTouchDevice();
    auto on = [this](int x, int y) { return wheel.mapToScene(QPointF(x, y)).toPoint(); };
    QTest::touchEvent(&scene.window, finger).press(0, on(15, 100));
    QTest::touchEvent(&scene.window, finger).move(0, on(15, 60));
    QTest::touchEvent(&scene.window, finger).move(0, on(15, 70)).press(1, on(5, 5));
    QTest::touchEvent(&scene.window, finger).release(0, on(15, 70)).move(1, on(5, 90));
    QTest::touchEvent(&scene.window, finger).release(1, on(5, 90));
    EXPECT_EQ(wheel.value(), 6);
    EXPECT_FALSE(wheel.isPressed());
}

TEST_F(ThumbWheelItemTest, KeysTurnTheFocusedWheelAndWrapWhenItWraps) {
    ASSERT_TRUE(scene.ShowFocused());
    wheel.setStepSize(5);
    struct Case {
        Qt::Key key;
        bool wrap;
        double from, to;
    };
    const Case cases[] = {
        {Qt::Key_Up, false, 50, 55},   {Qt::Key_Right, false, 50, 55},  {Qt::Key_Down, false, 50, 45},
        {Qt::Key_Left, false, 50, 45}, {Qt::Key_PageUp, false, 50, 60}, {Qt::Key_PageDown, false, 50, 40},
        {Qt::Key_Home, false, 50, 0},  {Qt::Key_End, false, 50, 100},   {Qt::Key_Up, false, 100, 100},
        {Qt::Key_Down, false, 0, 0},   {Qt::Key_Up, true, 100, 0},      {Qt::Key_Down, true, 0, 100},
        {Qt::Key_PageUp, true, 95, 0}, {Qt::Key_Up, false, 97, 100},
    };
    for (const Case& c : cases) {
        wheel.setWrap(c.wrap);
        wheel.setValue(c.from);
        heard.clear();
        QTest::keyClick(&scene.window, c.key);
        EXPECT_EQ(wheel.value(), c.to) << c.key << " from " << c.from;
        EXPECT_EQ(heard.size(), c.from == c.to ? 0U : 2U) << c.key << " from " << c.from;
    }
    // A program's step is not the user's: no moved().
    heard.clear();
    wheel.setValue(10);
    wheel.increase();
    wheel.decrease();
    wheel.decrease();
    EXPECT_EQ(heard, (Heard{"value 10", "value 15", "value 10", "value 5"}));
}

TEST_F(ThumbWheelItemTest, ScrollingTurnsByNotchesAndTouchpadPixels) {
    scene.control->setProperty("wheelEnabled", true);
    const int lines = QGuiApplication::styleHints()->wheelScrollLines();
    Scroll({}, {0, 120});
    EXPECT_EQ(wheel.value(), lines);
    Scroll({}, {0, 60});
    Scroll({}, {0, 60});
    EXPECT_EQ(wheel.value(), 2 * lines);
    Scroll({}, {0, -120});
    EXPECT_EQ(wheel.value(), lines);
    // A touchpad's pixels turn it as a drag's do.
    wheel.setValue(0);
    heard.clear();
    for (int i = 0; i < 5; ++i) Scroll({0, 7}, {0, 7});
    EXPECT_EQ(wheel.value(), 3);
    EXPECT_EQ(QuorThumbWheelItemProbe::Offset(wheel), 35);
    EXPECT_EQ(heard, (Heard{"value 1", "moved", "value 2", "moved", "value 3", "moved"}));

    wheel.setWrap(true);
    wheel.setValue(100);
    Scroll({}, {0, 120});
    EXPECT_EQ(wheel.value(), lines - 1);
}

TEST_F(ThumbWheelItemTest, AWrappingWheelGoesOnFromTheOtherEndUnderTheHand) {
    wheel.setWrap(true);
    wheel.setValue(99);
    Drag({-25});
    EXPECT_EQ(wheel.value(), 0);
    // The ribs roll on across the wrap: a whole lap of 101 steps further.
    EXPECT_EQ(QuorThumbWheelItemProbe::Turned(wheel), 1010);
    Drag({-10});
    EXPECT_EQ(wheel.value(), 1);
    Drag({25});
    EXPECT_EQ(wheel.value(), 99);
    wheel.setWrap(false);
    Drag({-50});
    EXPECT_EQ(wheel.value(), 100);
}

TEST_F(ThumbWheelItemTest, AFlungWheelSpinsOnAndSlowsToRestAndAPressStopsIt) {
    wheel.setMass(1.0);
    wheel.setTo(1000);
    Drag(std::vector<int>(20, -10));  // 1000 pixels a second: 20 steps
    ASSERT_EQ(wheel.value(), 20);
    ASSERT_TRUE(QuorThumbWheelItemProbe::Moving(wheel));
    const std::vector<double> values = RunToRest();
    // v·mass less the speed below which it stops.
    EXPECT_NEAR(wheel.value(), 20 + (1000 - ClassLib::TFlywheel::kRestSpeed) / 10, 1);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
    // Each value the spin shows is the user's: moved() follows it.
    for (std::size_t i = 0; i + 1 < heard.size(); ++i) {
        if (heard[i].starts_with("value ")) {
            EXPECT_EQ(heard[i + 1], "moved") << i;
        }
    }

    Drag(std::vector<int>(20, 10));
    now += 16 * kMs;
    QCoreApplication::processEvents();
    const double caught = wheel.value();
    Mouse(QEvent::MouseButtonPress, {15, 60}, Qt::LeftButton);
    EXPECT_FALSE(QuorThumbWheelItemProbe::Moving(wheel));
    Mouse(QEvent::MouseButtonRelease, {15, 60}, Qt::NoButton);
    EXPECT_EQ(wheel.value(), caught);

    // An end stops it unless it wraps.
    wheel.setTo(100);
    wheel.setValue(90);
    Drag(std::vector<int>(5, -10));
    RunToRest();
    EXPECT_EQ(wheel.value(), 100);
}

TEST_F(ThumbWheelItemTest, TheSpringReturnsToTheRestValueAsAProgramWould) {
    wheel.setSpringsBack(true);
    wheel.setRestValue(50);
    wheel.setValue(50);
    Drag({-100, -100});
    ASSERT_EQ(wheel.value(), 70);
    heard.clear();
    const std::vector<double> values = RunToRest();
    EXPECT_EQ(wheel.value(), 50);
    EXPECT_EQ(QuorThumbWheelItemProbe::Offset(wheel), 500);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "moved"), 0);
    EXPECT_LE(values.size(), static_cast<std::size_t>(ClassLib::TSpring::kDuration / (16 * kMs) + 2));
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i], values[i - 1]);

    // A press takes the wheel over mid-way.
    Drag({100});
    now += 50 * kMs;
    QCoreApplication::processEvents();
    Mouse(QEvent::MouseButtonPress, {15, 60}, Qt::LeftButton);
    const double held = wheel.value();
    EXPECT_GT(held, 40);
    EXPECT_LT(held, 50);
    EXPECT_FALSE(QuorThumbWheelItemProbe::Moving(wheel));
    now += 500 * kMs;
    QCoreApplication::processEvents();
    EXPECT_EQ(wheel.value(), held);
}

// Disabled while it spins, springs back or is dragged, the wheel stops where it is and rests on its
// value's step; time moves it no more.
TEST_F(ThumbWheelItemTest, DisablingStopsTheWheelWhereItIs) {
    struct Case {
        const char* what;
        bool springsBack, released;
    };
    for (const Case c :
         {Case{"a spin", false, true}, Case{"the spring", true, true}, Case{"a drag", false, false}}) {
        SCOPED_TRACE(c.what);
        wheel.setEnabled(true);
        wheel.setValue(0);
        wheel.setMass(1.0);
        wheel.setSpringsBack(c.springsBack);
        if (c.released) {
            Drag(std::vector<int>(20, -10));
            now += 19 * kMs;
            QCoreApplication::processEvents();
            ASSERT_TRUE(QuorThumbWheelItemProbe::Moving(wheel));
        } else {
            // Fast enough for the flywheel to take the wheel on, were the hand let go.
            QPointF at(15, 60);
            Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
            for (const int dy : {-10, -10, -10, -5}) {
                now += 10 * kMs;
                Mouse(QEvent::MouseMove, at += QPointF(0, dy), Qt::LeftButton);
            }
        }
        ASSERT_NE(QuorThumbWheelItemProbe::Offset(wheel) % 10, 0) << "the wheel is between two steps";
        const double value = wheel.value();
        heard.clear();

        wheel.setEnabled(false);
        EXPECT_FALSE(QuorThumbWheelItemProbe::Moving(wheel));
        EXPECT_FALSE(wheel.isPressed());
        EXPECT_EQ(wheel.value(), value);
        EXPECT_EQ(QuorThumbWheelItemProbe::Offset(wheel), 10 * static_cast<std::int64_t>(value));
        now += 1000 * kMs;
        QCoreApplication::processEvents();
        EXPECT_EQ(wheel.value(), value);
        EXPECT_EQ(heard, c.released ? Heard{} : Heard{"released"});
    }
}

// The colours the scene did not set follow the palette the scene gives the wheel, here the
// application's: a wheel that has shown its colours hears of a change, one put into a window later
// takes the window's, and a colour the scene set stays.
TEST_F(ThumbWheelItemTest, UnsetColoursFollowTheApplicationsPalette) {
    const QPalette before = QGuiApplication::palette();
    QPalette changed = before;
    changed.setColor(WheelPaletteRoles::kBackground, QColor(10, 20, 30));
    changed.setColor(WheelPaletteRoles::kNotch, QColor(40, 50, 60));
    ASSERT_NE(changed, before);
    wheel.setNotchColor(Qt::magenta);
    ASSERT_EQ(wheel.backgroundColor(), before.color(WheelPaletteRoles::kBackground));
    QuorThumbWheelItem loose;
    ASSERT_EQ(loose.backgroundColor(), before.color(WheelPaletteRoles::kBackground));
    QSignalSpy look(&wheel, &QuorThumbWheelItem::lookChanged);
    QSignalSpy looseLook(&loose, &QuorThumbWheelItem::lookChanged);

    QGuiApplication::setPalette(changed);
    QCoreApplication::processEvents();
    EXPECT_EQ(wheel.backgroundColor(), changed.color(WheelPaletteRoles::kBackground));
    EXPECT_EQ(wheel.notchColor(), QColor(Qt::magenta));
    EXPECT_EQ(look.count(), 1);
    looseLook.clear();
    loose.setParentItem(scene.window.contentItem());
    EXPECT_EQ(loose.backgroundColor(), changed.color(WheelPaletteRoles::kBackground));
    EXPECT_GE(looseLook.count(), 1);

    QGuiApplication::setPalette(before);
    QCoreApplication::processEvents();
    EXPECT_EQ(wheel.backgroundColor(), before.color(WheelPaletteRoles::kBackground));
    EXPECT_EQ(loose.backgroundColor(), before.color(WheelPaletteRoles::kBackground));
    EXPECT_EQ(look.count(), 2);
}

TEST(ThumbWheelItemAccessibleTest, AScreenReaderFindsASliderAndReadsAndSetsItsValue) {
    std::vector<QObject*> focusChanged;
    AccessibleEvents events([&focusChanged](QAccessibleEvent& event) {
        if (event.type() == QAccessible::StateChanged &&
            static_cast<QAccessibleStateChangeEvent&>(event).changedStates().focused)
            focusChanged.push_back(event.object());
    });
    QuickScene scene("from: -10; to: 10; stepSize: 0.5; value: 2.5; Accessible.name: \"balance\"");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(scene.wheel);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Slider);
    EXPECT_EQ(accessible->text(QAccessible::Name), "balance");
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 2.5);
    EXPECT_EQ(value->minimumValue().toDouble(), -10);
    EXPECT_EQ(value->maximumValue().toDouble(), 10);
    value->setCurrentValue(-4.0);
    EXPECT_EQ(scene.wheel->value(), -4.0);
    value->setCurrentValue(99.0);
    EXPECT_EQ(scene.wheel->value(), 10.0);
    // The control takes the keyboard; the reader hears that the slider standing for it has it.
    EXPECT_FALSE(accessible->state().focused);
    ASSERT_TRUE(scene.ShowFocused());
    EXPECT_TRUE(accessible->state().focused);
    EXPECT_NE(std::find(focusChanged.begin(), focusChanged.end(), scene.wheel), focusChanged.end());
}

// The wheel is a slider whether or not the scene says anything of its accessibility, and a role the
// scene gives it wins.
TEST(ThumbWheelItemAccessibleTest, TheRoleIsSliderUnlessTheSceneGivesOne) {
    AccessibleEvents events([](QAccessibleEvent&) {});
    struct Case {
        QByteArray accessible;
        QAccessible::Role role;
        QString name;
    };
    const Case cases[] = {
        {"", QAccessible::Slider, ""},
        {"Accessible.name: \"volume\"", QAccessible::Slider, "volume"},
        {"Accessible.role: Accessible.Dial; Accessible.name: \"pan\"", QAccessible::Dial, "pan"},
        {"Accessible.role: Accessible.Button", QAccessible::Button, ""},
    };
    for (const Case& c : cases) {
        QuickScene scene("to: 10; value: 3; " + c.accessible);
        scene.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window)) << c.accessible.constData();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(scene.wheel);
        ASSERT_NE(accessible, nullptr) << c.accessible.constData();
        EXPECT_EQ(accessible->role(), c.role) << c.accessible.constData();
        EXPECT_EQ(accessible->text(QAccessible::Name), c.name) << c.accessible.constData();
        if (c.role == QAccessible::Slider) {
            ASSERT_NE(accessible->valueInterface(), nullptr) << c.accessible.constData();
            EXPECT_EQ(accessible->valueInterface()->currentValue().toDouble(), 3) << c.accessible.constData();
        }
    }
}

}  // namespace
