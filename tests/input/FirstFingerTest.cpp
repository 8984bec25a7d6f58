// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QtGui/private/qeventpoint_p.h>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWindow>
#include <ostream>
#include <string>
#include <vector>

#include "platform/input/FirstFinger.h"

namespace {

using ClassLib::TFirstFinger;

// One finger within one event. The id ties it to the same finger in later events, and the place
// serves as its scene, global and local position alike.
struct Point {
    int id;
    QEventPoint::State state;
    int x, y;
};

// One event to send; its list of points may be empty, as in one of the cancel cases.
struct Touch {
    QEvent::Type type;
    std::vector<Point> points;
};

// Rows fill this by position, so one that sets goneAfter must spell out refuses before it. The
// name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct FingerCase {
    const char* name;
    std::vector<Touch> touches;
    // What the control hears, each change as "down|move|up x,y".
    std::vector<std::string> heard;
    // The control refuses to be taken.
    bool refuses = false;
    // The control is gone after the change with this index in `heard`.
    int goneAfter = -1;
};

// GoogleTest finds this through the argument's namespace and prints the name when a case fails, in
// place of the raw bytes of the struct.
void PrintTo(const FingerCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto kPressed = QEventPoint::Pressed;
constexpr auto kUpdated = QEventPoint::Updated;
constexpr auto kStill = QEventPoint::Stationary;
constexpr auto kReleased = QEventPoint::Released;

// Gives a change the same spelling as the table's expected texts; whatever is neither Down nor
// Move is written as "up".
std::string Heard(TFirstFinger::Change change, QPoint at) {
    const char* what = change == TFirstFinger::Change::Down   ? "down"
                       : change == TFirstFinger::Change::Move ? "move"
                                                              : "up";
    return std::string(what) + " " + std::to_string(at.x()) + "," + std::to_string(at.y());
}

class FirstFingerTest : public testing::TestWithParam<FingerCase> {};

// One TFirstFinger lives through all the touches of a case, since which finger it follows must
// carry over from event to event. Each touch is rebuilt as a Qt event and walked, the changes
// reported are collected as text, and the whole list is compared at the end, so a surplus change
// fails as surely as a lacking one.
TEST_P(FirstFingerTest, FollowsTheFirstFingerAlone) {
    const FingerCase& c = GetParam();
    TFirstFinger finger;
    std::vector<std::string> heard;
    for (const Touch& touch : c.touches) {
        QList<QEventPoint> points;
        for (const Point& p : touch.points) {
            // A point made by hand has no place in the control until Qt's delivery would give it one.
            QEventPoint point(p.id, p.state, QPointF(p.x, p.y), QPointF(p.x, p.y));
            QMutableEventPoint::setPosition(point, QPointF(p.x, p.y));
            points.append(point);
        }
        QTouchEvent event(touch.type, QPointingDevice::primaryPointingDevice(), Qt::NoModifier, points);
        // Qt events start out accepted; without this the check below would pass even if Walk never
        // accepted the event. Acceptance is expected from a refusing control as well.
        event.ignore();
        finger.Walk(
            event, [&] { return !c.refuses; },
            [&](TFirstFinger::Change change, QPoint at) {
                heard.push_back(Heard(change, at));
                // Tells Walk whether the control still exists. The index is that of the change
                // just added, so the default of -1 never matches. With goneAfter = 1, "down" at
                // index 0 returns true and "up" at index 1 returns false.
                return static_cast<int>(heard.size()) - 1 != c.goneAfter;
            });
        EXPECT_TRUE(event.isAccepted()) << "a touch event left to Qt becomes mouse events too";
        // A control that is gone gets no further events, so the rest of the case is not sent.
        if (c.goneAfter >= 0 && static_cast<int>(heard.size()) > c.goneAfter) break;
    }
    EXPECT_EQ(heard, c.heard);
}

// In the second case finger 2 lands while finger 1 is followed and is never taken up, not even
// after finger 1 lifts; finger 3, pressed later, is, so the final event yields only "up 1,3". A
// stationary point yields no change, and a second TouchBegin drops the old finger without an "up".
const FingerCase kCases[] = {
    {"one_finger",
     {{QEvent::TouchBegin, {{1, kPressed, 5, 6}}},
      {QEvent::TouchUpdate, {{1, kUpdated, 5, 20}}},
      {QEvent::TouchUpdate, {{1, kStill, 5, 20}}},
      {QEvent::TouchEnd, {{1, kReleased, 5, 22}}}},
     {"down 5,6", "move 5,20", "up 5,22"}},
    {"a_second_finger_is_ignored_until_the_first_lifts",
     {{QEvent::TouchBegin, {{1, kPressed, 5, 6}}},
      {QEvent::TouchUpdate, {{1, kStill, 5, 6}, {2, kPressed, 9, 9}}},
      {QEvent::TouchUpdate, {{1, kUpdated, 5, 8}, {2, kUpdated, 9, 40}}},
      {QEvent::TouchUpdate, {{1, kReleased, 5, 8}, {2, kUpdated, 9, 41}}},
      {QEvent::TouchUpdate, {{2, kUpdated, 9, 50}, {3, kPressed, 1, 1}}},
      {QEvent::TouchEnd, {{2, kReleased, 9, 50}, {3, kReleased, 1, 3}}}},
     {"down 5,6", "move 5,8", "up 5,8", "down 1,1", "up 1,3"}},
    {"a_cancel_lifts_the_finger_where_it_is",
     {{QEvent::TouchBegin, {{1, kPressed, 5, 6}}}, {QEvent::TouchCancel, {{1, kStill, 5, 7}}}},
     {"down 5,6", "up 5,7"}},
    {"a_cancel_without_points_lifts_the_finger",
     {{QEvent::TouchBegin, {{1, kPressed, 5, 6}}}, {QEvent::TouchCancel, {}}},
     {"down 5,6", "up 0,0"}},
    {"a_new_sequence_forgets_a_finger_whose_end_never_came",
     {{QEvent::TouchBegin, {{1, kPressed, 5, 6}}},
      {QEvent::TouchBegin, {{4, kPressed, 7, 8}}},
      {QEvent::TouchEnd, {{4, kReleased, 7, 9}}}},
     {"down 5,6", "down 7,8", "up 7,9"}},
    {"a_control_that_refuses_hears_nothing",
     {{QEvent::TouchBegin, {{1, kPressed, 5, 6}}}, {QEvent::TouchEnd, {{1, kReleased, 5, 9}}}},
     {},
     true},
    {"nothing_is_followed_once_the_control_is_gone",
     {{QEvent::TouchBegin, {{1, kPressed, 5, 6}}},
      {QEvent::TouchUpdate, {{1, kReleased, 5, 6}, {2, kPressed, 9, 9}}}},
     {"down 5,6", "up 5,6"},
     false,
     1},
};

// Runs the test once per row, named after the row instead of numbered.
INSTANTIATE_TEST_SUITE_P(Touches, FirstFingerTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FingerCase>& param) { return param.param.name; });

}  // namespace
