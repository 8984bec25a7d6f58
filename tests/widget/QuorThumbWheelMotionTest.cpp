// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/ScreenProbe.h"
#include "tests/support/SendMouse.h"
#include "widget/quorthumbwheel.h"
#include "widget/quorthumbwheel_p.h"

namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kFrame = 16 * kMs;

// A vertical wheel of 0 .. 1000 at 10 pixels a step, on a clock the test turns by hand. Frames are
// due at every pass of the event loop, and each shows the wheel as it is at the clock's time, so a
// test sets the time, runs the loop and counts what it heard.
class ThumbWheelMotionTest : public ::testing::Test {
  protected:
    QWidget host;
    std::int64_t now = 3'000'000 * kMs;
    QuorThumbWheel* wheel = NewWheel();
    QPoint pointer{15, 100};
    // Every signal the wheel emits, in order, as "name value".
    std::vector<std::string> heard;

    ThumbWheelMotionTest() {
        auto hear = [this](const char* name) { return [this, name](int value) { Hear(name, value); }; };
        QObject::connect(wheel, &QAbstractSlider::valueChanged, hear("valueChanged"));
        QObject::connect(wheel, &QAbstractSlider::sliderMoved, hear("sliderMoved"));
        QObject::connect(wheel, &QAbstractSlider::actionTriggered, hear("actionTriggered"));
        QObject::connect(wheel, &QAbstractSlider::sliderPressed, [this] { Hear("sliderPressed", -1); });
        QObject::connect(wheel, &QAbstractSlider::sliderReleased, [this] { Hear("sliderReleased", -1); });
    }

    QuorThumbWheel* NewWheel() {
        auto* made = new QuorThumbWheel(&host);
        made->setGeometry(0, 0, 30, 120);
        made->setRange(0, 1000);
        QuorThumbWheelMotion& its = QuorThumbWheelPrivate::Of(*made).freeMotion;
        its.driver.clock = [this] { return now; };
        its.driver.frameInterval = 0;
        return made;
    }
    QuorThumbWheelMotion& Motion() { return QuorThumbWheelPrivate::Of(*wheel).freeMotion; }
    void Hear(const char* name, int value) {
        heard.push_back(value < 0 ? std::string(name) : std::string(name) + " " + std::to_string(value));
    }
    void Press() { SendMouse(*wheel, QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton); }
    void Release() { SendMouse(*wheel, QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton); }
    // A drag upwards (towards the maximum) at a steady speed, a move every 10 ms, then let go after
    // a pause; by the mouse, or by a finger on a touch screen.
    void Fling(int pixelsPer10Ms, std::int64_t pause = 0, bool finger = false) {
        static QPointingDevice* const screen = QTest::createTouchDevice();
        if (finger)
            QTest::touchEvent(&host, screen).press(0, pointer, wheel).commit();
        else
            Press();
        for (int i = 0; i < 20; ++i) {
            now += 10 * kMs;
            pointer.ry() -= pixelsPer10Ms;
            if (finger)
                QTest::touchEvent(&host, screen).move(0, pointer, wheel).commit();
            else
                SendMouse(*wheel, QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        }
        now += pause;
        if (finger)
            QTest::touchEvent(&host, screen).release(0, pointer, wheel).commit();
        else
            Release();
    }
    // Moves the clock on and shows the frame that is due then.
    void Frame(std::int64_t time = kFrame) {
        now += time;
        QApplication::processEvents();
    }
    // Frames until the wheel stops by itself, and the values it showed after each.
    std::vector<int> RunToRest() {
        std::vector<int> values;
        while (Motion().Moving() && values.size() < 10000) {
            Frame();
            values.push_back(wheel->sliderPosition());
        }
        return values;
    }
    // The emitted a drag gives for each new value of a series, coming from `from`.
    static std::vector<std::string> AsDragged(int from, const std::vector<int>& values) {
        std::vector<std::string> emitted;
        for (const int value : values) {
            if (value == from) continue;
            from = value;
            emitted.push_back("sliderMoved " + std::to_string(value));
            emitted.push_back("actionTriggered " + std::to_string(QAbstractSlider::SliderMove));
            emitted.push_back("valueChanged " + std::to_string(value));
        }
        return emitted;
    }
    // What was heard since the given count.
    std::vector<std::string> HeardSince(std::size_t from) const {
        return {heard.begin() + static_cast<std::ptrdiff_t>(from), heard.end()};
    }
};

// The flywheel takes over where the hand let go, at the hand's speed, and slows to rest.
TEST_F(ThumbWheelMotionTest, AFlungWheelSlowsToRestEmittingAsADragDoes) {
    wheel->setMass(1.0);
    Fling(10);  // 1000 pixels a second for 200 ms: 20 steps
    ASSERT_EQ(wheel->value(), 20);
    ASSERT_TRUE(Motion().Moving());
    const std::size_t released = heard.size();

    const std::vector<int> values = RunToRest();
    // v·mass less the speed below which it stops: about 1000 − 60 pixels more.
    EXPECT_NEAR(wheel->value(), 20 + (1000 - ClassLib::TFlywheel::kRestSpeed) / 10, 1);
    int last = 20, lastStep = 2;  // 1000 pixels a second is 1.6 steps a frame
    for (const int value : values) {
        EXPECT_GE(value - last, 0);
        EXPECT_LE(value - last, lastStep + 1);
        lastStep = value - last;
        last = value;
    }
    EXPECT_EQ(wheel->value(), wheel->sliderPosition());

    // Each frame's new value as a drag gives it, and nothing of a hand: no press, no release.
    EXPECT_EQ(HeardSince(released), AsDragged(20, values));

    // At rest the timer is off and time changes nothing.
    const std::size_t rested = heard.size();
    Frame(10'000 * kMs);
    EXPECT_FALSE(Motion().Moving());
    EXPECT_EQ(heard.size(), rested);
}

TEST_F(ThumbWheelMotionTest, AFingerFlicksTheWheelAsTheHandDoes) {
    ASSERT_TRUE(ShowAndSettle(host));
    wheel->setMass(1.0);
    Fling(10, 0, true);
    ASSERT_EQ(wheel->value(), 20);
    ASSERT_TRUE(Motion().Moving());
    RunToRest();
    EXPECT_NEAR(wheel->value(), 20 + (1000 - ClassLib::TFlywheel::kRestSpeed) / 10, 1);
}

TEST_F(ThumbWheelMotionTest, WithoutMassAReleasedWheelStopsAtOnce) {
    Fling(10);
    EXPECT_FALSE(Motion().Moving());
    const std::size_t released = heard.size();
    Frame(1000 * kMs);
    EXPECT_EQ(wheel->value(), 20);
    EXPECT_EQ(HeardSince(released), std::vector<std::string>{});
}

// Only the drag's last moments count: a hand that stops before letting go leaves the wheel still.
TEST_F(ThumbWheelMotionTest, APauseBeforeLettingGoLeavesTheWheelStill) {
    wheel->setMass(1.0);
    Fling(10, ClassLib::TFlywheel::kSpeedWindow);
    EXPECT_FALSE(Motion().Moving());
}

TEST_F(ThumbWheelMotionTest, APressStopsTheSpinAtOnce) {
    wheel->setMass(2.0);
    Fling(10);
    Frame();
    Frame();
    const int caught = wheel->value();
    ASSERT_GT(caught, 20);
    const std::size_t before = heard.size();
    Press();
    EXPECT_FALSE(Motion().Moving());
    Frame(1000 * kMs);
    EXPECT_EQ(wheel->value(), caught);
    EXPECT_EQ(HeardSince(before), std::vector<std::string>{"sliderPressed"});
    Release();  // a hand that held the wheel still lets go of a still wheel
    EXPECT_FALSE(Motion().Moving());
}

// An end stops the wheel where it is held; a wrapping wheel goes on from the other end, as far as
// the same spin takes the wheel that does not wrap.
TEST_F(ThumbWheelMotionTest, AnEndStopsTheSpinUnlessTheWheelWraps) {
    for (const bool wrapping : {false, true}) {
        SCOPED_TRACE(wrapping ? "wrapping" : "held");
        wheel->setRange(0, 100);
        wheel->setValue(60);
        wheel->setWrapping(wrapping);
        wheel->setMass(1.0);
        Fling(10);  // to 80, then about 94 steps more
        ASSERT_EQ(wheel->value(), 80);
        const std::vector<int> values = RunToRest();
        if (wrapping) {
            EXPECT_NEAR(wheel->value(), (80 + 94) % 101, 1);
            EXPECT_LT(wheel->value(), 80);
        } else {
            EXPECT_EQ(wheel->value(), 100);
            // It stops on the frame that holds it at the end: the one reaching the last step, or
            // the next, which reaches the step's last pixel.
            EXPECT_LE(std::count(values.begin(), values.end(), 100), 2);
        }
    }
}

// Without tracking the value waits, as after a drag, until the wheel comes to rest.
TEST_F(ThumbWheelMotionTest, WithoutTrackingTheValueFollowsAtRest) {
    wheel->setTracking(false);
    wheel->setMass(0.5);
    Fling(10);
    ASSERT_EQ(wheel->value(), 20);
    const std::size_t released = heard.size();
    const std::vector<int> values = RunToRest();
    ASSERT_GT(wheel->sliderPosition(), 20);
    EXPECT_EQ(wheel->value(), wheel->sliderPosition());
    std::vector<std::string> expected;
    int from = 20;
    for (const int value : values)
        if (value != from) expected.push_back("sliderMoved " + std::to_string(from = value));
    expected.push_back("actionTriggered " + std::to_string(QAbstractSlider::SliderMove));
    expected.push_back("valueChanged " + std::to_string(from));
    EXPECT_EQ(HeardSince(released), expected);
}

// A program, a key or the scroll wheel that moves the wheel takes it from the flywheel or the spring.
TEST_F(ThumbWheelMotionTest, AProgramsChangeEndsTheMotion) {
    for (const bool spring : {false, true}) {
        SCOPED_TRACE(spring ? "spring" : "flywheel");
        wheel->setValue(0);
        wheel->setMass(1.0);
        wheel->setSpringsBack(spring);
        Fling(10);
        Frame();
        ASSERT_TRUE(Motion().Moving());
        wheel->setValue(500);
        Frame();
        EXPECT_FALSE(Motion().Moving());
        EXPECT_EQ(wheel->value(), 500);
    }
}

// The spring returns the wheel to its rest value on a short ease-out, as a program's setValue
// moves it: valueChanged alone, a value nearer the rest at every frame, never past it.
TEST_F(ThumbWheelMotionTest, TheSpringReturnsToTheRestValue) {
    struct Case {
        int singleStep, restValue, pixelsPer10Ms;
    };
    for (const Case c :
         {Case{1, 500, 10}, Case{1, 500, -10}, Case{5, 503, 10}, Case{1, 2000, 5}, Case{1, -7, -3}}) {
        SCOPED_TRACE("rest " + std::to_string(c.restValue) + ", step " + std::to_string(c.singleStep) +
                     ", drag " + std::to_string(c.pixelsPer10Ms));
        wheel->setSingleStep(c.singleStep);
        wheel->setValue(500);
        wheel->setSpringsBack(true);
        wheel->setRestValue(c.restValue);
        wheel->setMass(1.0);  // the spring wins over the flywheel
        Fling(c.pixelsPer10Ms);
        const int rest = std::clamp(c.restValue, 0, 1000);
        const int released = wheel->value();
        ASSERT_NE(released, rest);
        ASSERT_TRUE(Motion().Moving());
        const std::size_t from = heard.size();

        std::vector<int> values;
        for (std::int64_t t = 0; t < ClassLib::TSpring::kDuration + kFrame; t += kFrame) {
            Frame();
            values.push_back(wheel->value());
        }
        EXPECT_FALSE(Motion().Moving());
        EXPECT_EQ(wheel->value(), rest);
        int last = released;
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int value = values[i];
            EXPECT_LE(std::abs(value - rest), std::abs(last - rest));
            EXPECT_GE((value - rest) * (released - rest), 0);
            // On the ease-out's curve, to a step or two: the wheel turns to the rest value's step.
            const double done =
                std::min(1.0, static_cast<double>(i + 1) * kFrame / ClassLib::TSpring::kDuration);
            EXPECT_NEAR(value, rest + (released - rest) * std::pow(1 - done, 3), 2 * c.singleStep)
                << "frame " << i;
            if (value != last) expected.push_back("valueChanged " + std::to_string(last = value));
        }
        EXPECT_EQ(HeardSince(from), expected);
    }
}

TEST_F(ThumbWheelMotionTest, APressTakesTheSpringOver) {
    wheel->setSpringsBack(true);
    wheel->setRestValue(0);
    Fling(10);
    Frame();
    const int caught = wheel->value();
    ASSERT_GT(caught, 0);
    ASSERT_LT(caught, 20);
    Press();
    EXPECT_FALSE(Motion().Moving());
    Frame(1000 * kMs);
    EXPECT_EQ(wheel->value(), caught);
}

// Disabled while it spins, springs back or is dragged, the wheel stops where it is and rests on its
// value's step, the value caught up with the slider as at the end of a motion; time moves it no more.
TEST_F(ThumbWheelMotionTest, DisablingStopsTheWheelWhereItIs) {
    struct Case {
        const char* what;
        bool tracking, springsBack, released;
    };
    for (const Case c :
         {Case{"a spin", true, false, true}, Case{"a spin without tracking", false, false, true},
          Case{"the spring", true, true, true}, Case{"a drag", true, false, false}}) {
        SCOPED_TRACE(c.what);
        wheel->setEnabled(true);
        wheel->setTracking(c.tracking);
        wheel->setValue(0);
        wheel->setMass(1.0);
        wheel->setSpringsBack(c.springsBack);
        if (c.released) {
            Fling(10);
            Frame(kFrame + 3 * kMs);
            ASSERT_TRUE(Motion().Moving());
        } else {
            Press();
            pointer.ry() -= 35;
            SendMouse(*wheel, QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        }
        const ClassLib::TWheelTravel& travel = QuorThumbWheelPrivate::Of(*wheel).model.Travel();
        ASSERT_NE(travel.Offset() % 10, 0) << "the wheel is between two steps";
        const int position = wheel->sliderPosition();
        const std::size_t before = heard.size();

        wheel->setEnabled(false);
        EXPECT_FALSE(Motion().Moving());
        EXPECT_EQ(wheel->sliderPosition(), position);
        EXPECT_EQ(wheel->value(), position);
        EXPECT_EQ(travel.Offset(), 10 * position);
        std::vector<std::string> expected;
        if (!c.released) expected.push_back("sliderReleased");
        if (!c.tracking) {
            expected.push_back("actionTriggered " + std::to_string(QAbstractSlider::SliderMove));
            expected.push_back("valueChanged " + std::to_string(position));
        }
        EXPECT_EQ(HeardSince(before), expected);
        Frame(1000 * kMs);
        EXPECT_EQ(wheel->sliderPosition(), position);
        EXPECT_EQ(HeardSince(before), expected);
    }
    // The hand that held the wheel when it was disabled holds it no more: a new press takes it.
    wheel->setEnabled(true);
    const std::size_t before = heard.size();
    Press();
    EXPECT_EQ(HeardSince(before), std::vector<std::string>{"sliderPressed"});
}

// The timer runs at the screen's refresh rate, precisely, and only while the wheel moves by itself.
TEST_F(ThumbWheelMotionTest, FramesComeAtTheScreensRefreshRate) {
    Motion().driver.frameInterval.reset();
    EXPECT_FALSE(Motion().driver.timer.isActive());
    wheel->setMass(1.0);
    Fling(10);
    ASSERT_TRUE(Motion().driver.timer.isActive());
    EXPECT_EQ(Motion().driver.timer.timerType(), Qt::PreciseTimer);
    EXPECT_EQ(Motion().driver.timer.interval(), std::lround(1000.0 / wheel->screen()->refreshRate()));
    Press();
    EXPECT_FALSE(Motion().driver.timer.isActive());
}

// A handler that deletes the wheel while it spins or springs back ends it all there.
TEST_F(ThumbWheelMotionTest, AWheelDeletedByItsHandlerIsLeftAlone) {
    for (const bool spring : {false, true}) {
        wheel = NewWheel();
        wheel->setMass(1.0);
        wheel->setSpringsBack(spring);
        Fling(10);
        QPointer<QuorThumbWheel> watch(wheel);
        QObject::connect(wheel, &QAbstractSlider::valueChanged, [doomed = wheel] { delete doomed; });
        for (int i = 0; i < 20 && watch; ++i) Frame();
        EXPECT_TRUE(watch.isNull()) << (spring ? "spring" : "flywheel");
        Frame();
    }
}

}  // namespace
