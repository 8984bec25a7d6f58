// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/controls/WheelHarness.h"
#include "tests/support/AccessibleEvents.h"

namespace {

// The values announced for one object while this lives.
struct ValueChanges {
    // The handler runs for every accessibility update delivered while this object lives. The event
    // type is tested before the cast, because just a ValueChanged event may be read as a
    // QAccessibleValueChangeEvent.
    explicit ValueChanges(QObject* watched)
        : events([this, watched](QAccessibleEvent& event) {
              if (event.type() == QAccessible::ValueChanged && event.object() == watched)
                  values.push_back(static_cast<QAccessibleValueChangeEvent&>(event).value().toInt());
          }) {}
    // Declared before events, so the vector exists before the handler can append to it and is
    // destroyed after the handler has gone.
    std::vector<int> values;
    AccessibleEvents events;
};

class WheelAccessibleTest : public WheelTest {
  protected:
    void SetUp() override {
        // The expected numbers rest on this layout: four pixels to a position and a maximum of
        // 100, so the pixels run from 0 to 101 * 4 - 1 = 403.
        ApplyWindowLayout(TQuorRotationBtn::orVertical);
        wheel->setAccessibleName(QStringLiteral("percentage"));
    }
    QAccessibleInterface* Interface() const { return QAccessible::queryAccessibleInterface(wheel); }
    // Dereferences the interface unchecked, so the first test asserts that both the interface and
    // its value part exist.
    QAccessibleValueInterface* Value() const { return Interface()->valueInterface(); }
};

TEST_F(WheelAccessibleTest, IsANamedSliderWhoseValueIsThePosition) {
    QAccessibleInterface* slider = Interface();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    EXPECT_EQ(slider->text(QAccessible::Name), QStringLiteral("percentage"));
    EXPECT_TRUE(slider->state().focusable);
    ASSERT_NE(Value(), nullptr);
    struct Case {
        int maximum;
        int position;
    };
    // The maximum is set before the position, so each position is read back against its own range.
    // A maximum of 255 covers the top of quint8.
    for (const Case& tested : {Case{100, 0}, Case{100, 37}, Case{100, 100}, Case{10, 7}, Case{255, 255}}) {
        wheel->setMaximum(static_cast<quint8>(tested.maximum));
        wheel->setPosition(static_cast<quint8>(tested.position));
        EXPECT_EQ(Value()->currentValue().toInt(), tested.position);
        EXPECT_EQ(Value()->minimumValue().toInt(), 0);
        EXPECT_EQ(Value()->maximumValue().toInt(), tested.maximum);
        EXPECT_EQ(Value()->minimumStepSize().toInt(), 1);
    }
}

struct SetCase {
    const char* name;
    // Pixels dragged before the value is set. A drag can stop inside a position, as 22 does in
    // position 5, which spans pixels 20 to 23.
    int startPixel;
    QVariant value;
    int pixel;
    // Positions expected from onChange and, equally, from the accessibility announcements; empty
    // means neither is raised and nothing is repainted.
    std::vector<int> changes;
};

void PrintTo(const SetCase& tested, std::ostream* out) {
    *out << tested.name;
}

class WheelAccessibleSetTest : public WheelAccessibleTest, public ::testing::WithParamInterface<SetCase> {};

// Setting the value turns the wheel as a key does: to the first pixel of the whole position asked
// for, held to the range, raising onChange and announcing the value when the position changed.
TEST_P(WheelAccessibleSetTest, SettingTheValueTurnsTheWheelAsAKeyDoes) {
    const SetCase& tested = GetParam();
    Press();
    Turn(tested.startPixel);
    // The drag has to end here, since a value set while dragging is ignored.
    Release();
    // The recorders start after the drag, so its own changes and paints are not counted.
    QSignalSpy changes(wheel, &TQuorRotationBtn::onChange);
    QSignalSpy paints(wheel, &TQuorRotationBtn::onButtonPaint);
    ValueChanges announced(wheel);
    Value()->setCurrentValue(tested.value);
    QApplication::processEvents();
    EXPECT_EQ(Inspect::PixelPos(*wheel), tested.pixel);
    // Integer division gives the position from any pixel inside it: 22 / 4 is 5 and 403 / 4 is
    // 100.
    EXPECT_EQ(Value()->currentValue().toInt(), tested.pixel / 4);
    std::vector<int> raised;
    for (const QList<QVariant>& change : changes) raised.push_back(change.at(1).value<quint8>());
    EXPECT_EQ(raised, tested.changes);
    EXPECT_EQ(announced.values, tested.changes);
    EXPECT_EQ(paints.count(), tested.changes.empty() ? 0 : 1);
}

// A change lands on position * 4, so 37 gives 148, and 1000 is held to 100 and gives 400, not the
// last pixel 403. A request for the current position keeps the pixel: 101 is held to 100, where
// the wheel already stands, so it stays at 403.
INSTANTIATE_TEST_SUITE_P(
    Values, WheelAccessibleSetTest,
    ::testing::Values(
        SetCase{"whole_number", 0, QVariant(37), 148, {37}},
        SetCase{"from_inside_a_position", 22, QVariant(6), 24, {6}},
        SetCase{"a_real_number_is_rounded", 0, QVariant(37.4), 148, {37}},
        SetCase{"halves_round_to_even_up", 0, QVariant(36.5), 144, {36}},
        SetCase{"halves_round_to_even_down", 0, QVariant(37.5), 152, {38}},
        SetCase{"text_of_a_number", 0, QVariant(QStringLiteral("12")), 48, {12}},
        SetCase{"above_the_maximum_is_the_end", 22, QVariant(1000.0), 400, {100}},
        SetCase{"below_zero_is_zero", 22, QVariant(-5), 0, {0}},
        SetCase{"the_position_it_is_at_changes_nothing", 22, QVariant(5), 22, {}},
        SetCase{"at_the_end_changes_nothing", 403, QVariant(101), 403, {}},
        SetCase{"no_number_changes_nothing", 22, QVariant(QStringLiteral("half")), 22, {}},
        SetCase{
            "not_a_number_changes_nothing", 22, QVariant(std::numeric_limits<double>::quiet_NaN()), 22, {}},
        SetCase{"infinity_changes_nothing", 22, QVariant(std::numeric_limits<double>::infinity()), 22, {}}),
    [](const ::testing::TestParamInfo<SetCase>& tested) { return tested.param.name; });

TEST_F(WheelAccessibleTest, SettingTheValueDuringADragChangesNothing) {
    Press();
    Turn(5);
    // Ignored while the button is down. The same call after the release takes effect and gives 50
    // * 4 = 200.
    Value()->setCurrentValue(50);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 5);
    Release();
    Value()->setCurrentValue(50);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 200);
}

// Every change of position is announced, whoever made it, and nothing else is.
TEST_F(WheelAccessibleTest, EveryChangeOfPositionIsAnnouncedOnce) {
    ValueChanges announced(wheel);
    // Each step starts from the state the one before left, so their order matters. The first two
    // drags reach pixel 4, the third pixel 8, which is position 2.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a drag within position 0",
         [&] {
             Press();
             Turn(3);
         }},
        {"the drag on into position 1", [&] { Turn(1); }},
        {"the drag on to 2",
         [&] {
             Turn(4);
             Release();
         }},
        {"a key", [&] { QTest::keyClick(wheel, Qt::Key_End); }},
        {"a key at the end", [&] { QTest::keyClick(wheel, Qt::Key_Up); }},
        {"the position set by the program", [&] { wheel->setPosition(40); }},
        {"the same position set again", [&] { wheel->setPosition(40); }},
        {"a lower maximum", [&] { wheel->setMaximum(30); }},
        {"a higher maximum", [&] { wheel->setMaximum(200); }},
        {"a new pixel ratio", [&] { wheel->setPixelratio(5); }},
    };
    // Matched to the steps by index. Lowering the maximum to 30 pulls the position down from 40
    // and is announced; raising it or changing the pixel ratio keeps position 30 and is silent.
    const std::vector<std::vector<int>> expected = {{}, {1}, {2}, {100}, {}, {40}, {}, {30}, {}, {}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        announced.values.clear();
        steps[i].second();
        QApplication::processEvents();
        EXPECT_EQ(announced.values, expected[i]) << steps[i].first;
    }
}

}  // namespace
