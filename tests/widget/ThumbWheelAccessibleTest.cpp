// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Assistive technology finds a QuorThumbWheel as a slider it can read and set.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "tests/support/AccessibleEvents.h"
#include "tests/support/SendMouse.h"
#include "widget/quorthumbwheel.h"

namespace {

// Drives a wheel from one side and reads it from the other, across the interface that QAccessible
// hands out for it. Each test gets a fresh window and wheel, ranged -20 to 20. One test sets the
// wheel and reads the interface, one sets the interface and reads the wheel, and the last changes
// the wheel by hand, key and program and listens for the events raised.
class ThumbWheelAccessible : public ::testing::Test {
  protected:
    QWidget window;
    QuorThumbWheel* wheel = new QuorThumbWheel(&window);

    void SetUp() override {
        wheel->setGeometry(0, 0, 30, 120);
        wheel->setRange(-20, 20);
        wheel->setAccessibleName(QStringLiteral("balance"));
    }
    QAccessibleInterface* Interface() const { return QAccessible::queryAccessibleInterface(wheel); }
    // Goes through Interface() without a check, so the wheel must have an interface before this is
    // called.
    QAccessibleValueInterface* Value() const { return Interface()->valueInterface(); }
};

TEST_F(ThumbWheelAccessible, IsANamedSliderWhoseValueIsTheWheels) {
    QAccessibleInterface* slider = Interface();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    EXPECT_EQ(slider->text(QAccessible::Name), QStringLiteral("balance"));
    EXPECT_TRUE(slider->state().focusable);
    ASSERT_NE(Value(), nullptr);
    for (const int value : {-20, -7, 0, 13, 20}) {
        wheel->setValue(value);
        EXPECT_EQ(Value()->currentValue().toInt(), value);
        EXPECT_EQ(Value()->minimumValue().toInt(), -20);
        EXPECT_EQ(Value()->maximumValue().toInt(), 20);
    }
    wheel->setSingleStep(4);
    EXPECT_EQ(Value()->minimumStepSize().toInt(), 4);
}

// Setting the value sets the wheel's, held to its range, with valueChanged as a program's setValue
// raises it.
TEST_F(ThumbWheelAccessible, SettingTheValueSetsTheWheels) {
    struct Case {
        int asked;
        int value;
    };
    QSignalSpy changed(wheel, &QAbstractSlider::valueChanged);
    for (const Case& c : {Case{12, 12}, Case{-5, -5}, Case{400, 20}, Case{-400, -20}}) {
        changed.clear();
        Value()->setCurrentValue(c.asked);
        QApplication::processEvents();
        EXPECT_EQ(wheel->value(), c.value);
        // One signal a case holds because each case ends on a value other than the one before: 0,
        // 12, -5, 20, -20. A case that ended where the wheel already stood would raise none.
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), c.value);
    }
}

// Every change of value is announced, whoever made it.
TEST_F(ThumbWheelAccessible, EveryChangeOfValueIsAnnounced) {
    // Declared before the listener that fills it, so it outlives the handler's reference to it.
    std::vector<int> announced;
    AccessibleEvents events([&](QAccessibleEvent& event) {
        if (event.type() == QAccessible::ValueChanged && event.object() == wheel)
            announced.push_back(static_cast<QAccessibleValueChangeEvent&>(event).value().toInt());
    });
    wheel->setPixelsPerStep(4);
    SendMouse(*wheel, QEvent::MouseButtonPress, {15, 60}, Qt::LeftButton, Qt::LeftButton);
    // The pointer goes up 8 pixels at 4 pixels a step, so the wheel turns 2 steps, from 0 to 2.
    // The release changes no value and so adds no announcement.
    SendMouse(*wheel, QEvent::MouseMove, {15, 52}, Qt::NoButton, Qt::LeftButton);
    SendMouse(*wheel, QEvent::MouseButtonRelease, {15, 52}, Qt::LeftButton, Qt::NoButton);
    QTest::keyClick(wheel, Qt::Key_End);
    wheel->setValue(-3);
    QApplication::processEvents();
    EXPECT_EQ(announced, (std::vector<int>{2, 20, -3}));
}

}  // namespace
