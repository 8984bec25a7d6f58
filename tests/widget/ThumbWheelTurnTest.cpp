// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Turning a QuorThumbWheel by hand, by finger, and past its ends when it wraps.
#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "tests/support/SendMouse.h"
#include "tests/widget/SliderLog.h"
#include "widget/quorthumbwheel.h"
#include "widget/quorthumbwheel_p.h"

namespace {

std::vector<int> Values(const QSignalSpy& spy) {
    std::vector<int> values;
    for (const QList<QVariant>& raised : spy) values.push_back(raised.at(0).toInt());
    return values;
}

// Qt keeps a touch device registered for the whole run, so the tests share one.
QPointingDevice* TouchScreen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

// The ribs' offset as the face shows it for the wheel's orientation and inversions now.
std::int64_t FaceOffsetOf(QuorThumbWheel& wheel) {
    QuorThumbWheelPrivate& d = QuorThumbWheelPrivate::Of(wheel);
    d.FitDirection();
    return d.model.FaceOffset();
}

class ThumbWheelTurn : public ::testing::Test {
  protected:
    QWidget window;
    QuorThumbWheel* wheel = new QuorThumbWheel(&window);
    QPoint pointer{15, 60};

    void SetUp() override { wheel->setGeometry(0, 0, 30, 120); }
    void Press() { SendMouse(*wheel, QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton); }
    void Move(QPoint by) {
        pointer += by;
        SendMouse(*wheel, QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
    }
    void Release() { SendMouse(*wheel, QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton); }
    std::int64_t FaceOffset() const { return FaceOffsetOf(*wheel); }
    std::int64_t Travel() const { return QuorThumbWheelPrivate::Of(*wheel).model.Travel().Offset(); }
};

// Each pixel rolls the ribs; each pixelsPerStep pixels make one step.
TEST_F(ThumbWheelTurn, RibsRollPixelByPixelWhileTheValueMovesByStep) {
    wheel->setRange(0, 10);
    wheel->setPixelsPerStep(4);
    QSignalSpy moved(wheel, &QAbstractSlider::sliderMoved);
    QSignalSpy pressed(wheel, &QAbstractSlider::sliderPressed);
    QSignalSpy released(wheel, &QAbstractSlider::sliderReleased);
    Press();
    std::vector<std::int64_t> offsets;
    for (int pixel = 0; pixel < 9; ++pixel) {
        Move({0, -1});
        offsets.push_back(FaceOffset());
    }
    QApplication::processEvents();
    EXPECT_EQ(offsets, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Values(moved), (std::vector<int>{1, 2}));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(wheel->isSliderDown());
    Release();
    QApplication::processEvents();
    EXPECT_EQ(released.count(), 1);
    EXPECT_FALSE(wheel->isSliderDown());
    // At rest the face shows the value's step, (v − minimum) × pixelsPerStep.
    EXPECT_EQ(FaceOffset(), 8);
    wheel->setRange(-20, 20);
    wheel->setValue(-17);
    EXPECT_EQ(FaceOffset(), 12);
}

// The travel's direction for each orientation, inversion and layout direction; in every one the ribs
// roll with the pointer: up, or right, by as many pixels as it moved.
TEST_F(ThumbWheelTurn, TravelFollowsTheAxisAndTheInversions) {
    struct Case {
        const char* name;
        Qt::Orientation orientation;
        bool invertedAppearance;
        bool invertedControls;
        QPoint motion;
        int value;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    };
    const Case cases[] = {
        {"up", Qt::Vertical, false, false, {0, -8}, 7},
        {"down", Qt::Vertical, false, false, {0, 8}, 3},
        {"across a vertical wheel", Qt::Vertical, false, false, {8, 0}, 5},
        {"up, inverted controls", Qt::Vertical, false, true, {0, -8}, 3},
        {"up, inverted appearance", Qt::Vertical, true, false, {0, -8}, 3},
        {"up, both inverted", Qt::Vertical, true, true, {0, -8}, 7},
        {"right", Qt::Horizontal, false, false, {8, 0}, 7},
        {"left", Qt::Horizontal, false, false, {-8, 0}, 3},
        {"up a horizontal wheel", Qt::Horizontal, false, false, {0, -8}, 5},
        {"right, inverted controls", Qt::Horizontal, false, true, {8, 0}, 3},
        {"right, right to left", Qt::Horizontal, false, false, {8, 0}, 3, Qt::RightToLeft},
        {"left, right to left", Qt::Horizontal, false, false, {-8, 0}, 7, Qt::RightToLeft},
        {"right, right to left, inverted appearance",
         Qt::Horizontal,
         true,
         false,
         {8, 0},
         7,
         Qt::RightToLeft},
        {"up, right to left", Qt::Vertical, false, false, {0, -8}, 7, Qt::RightToLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuorThumbWheel turned(c.orientation);
        turned.resize(turned.sizeHint());
        turned.setRange(0, 10);
        turned.setPixelsPerStep(4);
        turned.setValue(5);
        turned.setInvertedAppearance(c.invertedAppearance);
        turned.setInvertedControls(c.invertedControls);
        turned.setLayoutDirection(c.direction);
        const std::int64_t before = FaceOffsetOf(turned);
        const QPoint at(10, 10);
        SendMouse(turned, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(turned, QEvent::MouseMove, at + c.motion, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(turned.value(), c.value);
        const std::int64_t rolled = c.orientation == Qt::Vertical ? -c.motion.y() : -c.motion.x();
        EXPECT_EQ(FaceOffsetOf(turned) - before, rolled);
    }
}

// A finger turns it as the pointer does; the mouse events Qt would make of it count nothing more,
// and a second finger is ignored.
TEST_F(ThumbWheelTurn, AFingerDragsTheSameWay) {
    window.show();
    wheel->setRange(0, 10);
    wheel->setPixelsPerStep(4);
    QSignalSpy moved(wheel, &QAbstractSlider::sliderMoved);
    QSignalSpy pressed(wheel, &QAbstractSlider::sliderPressed);
    QSignalSpy released(wheel, &QAbstractSlider::sliderReleased);
    QPointingDevice* screen = TouchScreen();
    QTest::touchEvent(wheel, screen).press(0, QPoint(15, 60));
    QTest::touchEvent(wheel, screen).move(0, QPoint(15, 52)).press(1, QPoint(15, 100));
    QTest::touchEvent(wheel, screen).move(0, QPoint(15, 48)).move(1, QPoint(15, 10));
    QTest::touchEvent(wheel, screen).release(0, QPoint(15, 48)).stationary(1);
    QTest::touchEvent(wheel, screen).release(1, QPoint(15, 10));
    QApplication::processEvents();
    EXPECT_EQ(Values(moved), (std::vector<int>{2, 3}));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(wheel->value(), 3);
}

// A disabled wheel takes neither the pointer nor a finger.
TEST_F(ThumbWheelTurn, ADisabledWheelIgnoresPointerAndFinger) {
    window.show();
    wheel->setEnabled(false);
    SliderLog log(*wheel);
    Press();
    Move({0, -40});
    Release();
    QPointingDevice* screen = TouchScreen();
    QTest::touchEvent(wheel, screen).press(0, QPoint(15, 60));
    QTest::touchEvent(wheel, screen).move(0, QPoint(15, 20));
    QTest::touchEvent(wheel, screen).release(0, QPoint(15, 20));
    QApplication::processEvents();
    EXPECT_EQ(log.entries, QStringList());
    EXPECT_EQ(wheel->value(), 0);
}

// Past the maximum a wrapping wheel goes on from the minimum and back, for drags, keys and
// scrolling, and its ribs keep rolling across the wrap.
TEST_F(ThumbWheelTurn, WrappingGoesOnFromTheOtherEnd) {
    wheel->setRange(0, 3);
    wheel->setPixelsPerStep(5);
    wheel->setWrapping(true);
    QSignalSpy changed(wheel, &QAbstractSlider::valueChanged);
    Press();
    std::vector<std::int64_t> rolled;
    const std::int64_t start = FaceOffset();
    for (int move = 0; move < 5; ++move) {
        Move({0, -5});
        rolled.push_back(FaceOffset() - start);
    }
    Move({0, 15});
    Release();
    QApplication::processEvents();
    EXPECT_EQ(Values(changed), (std::vector<int>{1, 2, 3, 0, 1, 2}));
    EXPECT_EQ(rolled, (std::vector<std::int64_t>{5, 10, 15, 20, 25}));

    struct Step {
        int key;    // or 0 for a notch of scrolling
        int angle;  // of the notch
        Qt::KeyboardModifiers modifiers;
        int value;
    };
    const Step steps[] = {
        {Qt::Key_End, 0, Qt::NoModifier, 3},
        {Qt::Key_Up, 0, Qt::NoModifier, 0},
        {Qt::Key_Down, 0, Qt::NoModifier, 3},
        {Qt::Key_PageUp, 0, Qt::NoModifier, 0},
        {Qt::Key_PageDown, 0, Qt::NoModifier, 3},
        {Qt::Key_Right, 0, Qt::NoModifier, 0},
        // A notch is three lines, but never more than a page.
        {0, 120, Qt::NoModifier, 1},
        {0, 120, Qt::NoModifier, 2},
        {0, 120, Qt::NoModifier, 3},
        {0, 120, Qt::NoModifier, 0},
        {0, -240, Qt::NoModifier, 3},
        {0, -120, Qt::ControlModifier, 2},
        {Qt::Key_Home, 0, Qt::NoModifier, 0},
        {Qt::Key_Down, 0, Qt::NoModifier, 3},
    };
    wheel->setSingleStep(1);
    wheel->setPageStep(1);
    for (const Step& step : steps) {
        if (step.key != 0)
            QTest::keyClick(wheel, static_cast<Qt::Key>(step.key), step.modifiers);
        else
            SendScroll(*wheel, QPoint(0, step.angle), step.modifiers);
        QApplication::processEvents();
        EXPECT_EQ(wheel->value(), step.value) << "after key " << step.key << ", notch " << step.angle;
    }
    // Keys wrap with their inverted meaning too.
    wheel->setInvertedControls(true);
    QTest::keyClick(wheel, Qt::Key_Up);
    EXPECT_EQ(wheel->value(), 2);
    wheel->setValue(0);
    QTest::keyClick(wheel, Qt::Key_Up);
    EXPECT_EQ(wheel->value(), 3);
}

// Without wrapping the ends hold, as a QSlider's do, and a wheel wrapped to its minimum rolls on.
TEST_F(ThumbWheelTurn, EndsHoldWithoutWrapping) {
    wheel->setRange(-3, 3);
    wheel->setPixelsPerStep(2);
    wheel->setValue(3);
    Press();
    Move({0, -40});
    EXPECT_EQ(wheel->value(), 3);
    Move({0, 3});
    EXPECT_EQ(wheel->value(), 2);
    Move({0, 100});
    Release();
    EXPECT_EQ(wheel->value(), -3);
    EXPECT_EQ(Travel(), 0);
}

TEST_F(ThumbWheelTurn, PropertiesAreHeldToSensibleRanges) {
    struct Case {
        const char* property;
        int written;
        int read;
    };
    const Case cases[] = {{"pixelsPerStep", 0, 1},  {"pixelsPerStep", 5000, 1000}, {"pixelsPerStep", 7, 7},
                          {"borderWidth", -3, 0},   {"notchWidth", -1, 0},         {"notchSpacing", -9, 0},
                          {"notchSpacing", 12, 12}, {"restValue", -4, -4}};
    for (const Case& c : cases) {
        EXPECT_TRUE(wheel->setProperty(c.property, c.written));
        EXPECT_EQ(wheel->property(c.property).toInt(), c.read) << c.property << " " << c.written;
    }
    wheel->setMass(-2.0);
    EXPECT_EQ(wheel->mass(), 0.0);
}

// A handler of valueChanged may delete the wheel, whichever way it was turned; the turn then ends
// quietly. (QAbstractSlider itself reads its state after raising sliderMoved, sliderReleased and
// actionTriggered, so a QSlider cannot be deleted from those either.)
TEST_F(ThumbWheelTurn, AValueChangedHandlerMayDeleteTheWheel) {
    const std::function<void(QuorThumbWheel&)> turns[] = {
        [](QuorThumbWheel& doomed) {
            SendMouse(doomed, QEvent::MouseButtonPress, {15, 60}, Qt::LeftButton, Qt::LeftButton);
            SendMouse(doomed, QEvent::MouseMove, {15, 30}, Qt::NoButton, Qt::LeftButton);
        },
        [](QuorThumbWheel& doomed) { QTest::keyClick(&doomed, Qt::Key_Up); },
        [](QuorThumbWheel& doomed) {
            SendScroll(doomed, {0, 120});
        },
        [](QuorThumbWheel& doomed) {
            SendScroll(doomed, {0, 120});
        },
    };
    for (const auto& turn : turns) {
        auto* doomed = new QuorThumbWheel(&window);
        doomed->setGeometry(0, 0, 30, 120);
        // The last turn wraps past the maximum.
        const bool last = &turn == &turns[std::size(turns) - 1];
        doomed->setWrapping(last);
        doomed->setValue(last ? doomed->maximum() : 0);
        QPointer<QuorThumbWheel> alive(doomed);
        QObject::connect(doomed, &QAbstractSlider::valueChanged, doomed, [doomed](int) { delete doomed; });
        turn(*doomed);
        QApplication::processEvents();
        EXPECT_TRUE(alive.isNull());
    }
}

}  // namespace
