// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "platform/pixels/Canvas.h"
#include "tests/controls/WheelHarness.h"
#include "tests/support/ScreenProbe.h"

using namespace ClassLib;

namespace {

// The window's wheel, dragged to a pixel offset before the input under test arrives; what that input
// does is then read from the offset, the position, onChange and the paints.
class WheelInputTest : public WheelTest {
  protected:
    // The drag adds to the offset the wheel already has, so the layout must leave it at 0 for the
    // wheel to end at the given pixel. At the four pixels a position these tests use, a maximum of
    // 100 gives offsets 0 to 403.
    void Start(TQuorRotationBtn::Torientation orientation, int pixel, int maximum = 100) {
        ApplyWindowLayout(orientation);
        wheel->setMaximum(static_cast<quint8>(maximum));
        Press();
        Turn(pixel);
        Release();
        // A failed assertion leaves Start alone and the calling test runs on, so later failures in
        // that test may stem from here.
        ASSERT_EQ(Inspect::PixelPos(*wheel), pixel);
        // The drag above raises signals of its own; dropping them here leaves the spies holding
        // just what the tested input causes.
        changes.clear();
        paints.clear();
    }
    // The spies need a live wheel when they are built, which holds because the base fixture is
    // constructed before these members.
    QSignalSpy changes{wheel, &TQuorRotationBtn::onChange};
    QSignalSpy paints{wheel, &TQuorRotationBtn::onButtonPaint};
};

// One key press on a wheel standing at startPixel. pixel is the offset expected afterwards and
// changes the positions onChange should report; a pixel equal to startPixel also means that no
// paint is expected.
struct KeyCase {
    // Becomes part of the test's name, so it must be unique in its suite and made of letters,
    // digits and underscores.
    const char* name;
    TQuorRotationBtn::Torientation orientation;
    int maximum;
    int startPixel;
    Qt::Key key;
    int pixel;
    std::vector<int> changes;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its messages instead of
// dumping the struct's bytes.
void PrintTo(const KeyCase& tested, std::ostream* out) {
    *out << tested.name;
}

class WheelKeyTest : public WheelInputTest, public ::testing::WithParamInterface<KeyCase> {};

// A key moves by whole positions to the new position's first pixel and paints once; a key that
// would pass an end, or asks for the position the wheel is at, changes nothing at all.
TEST_P(WheelKeyTest, TurnsByWholePositions) {
    const KeyCase& tested = GetParam();
    Start(tested.orientation, tested.startPixel, tested.maximum);
    QKeyEvent key(QEvent::KeyPress, tested.key, Qt::NoModifier);
    QApplication::sendEvent(wheel, &key);
    QApplication::processEvents();
    // Expected of keys that move nothing as well: Qt would hand an ignored key on to the parent
    // widget.
    EXPECT_TRUE(key.isAccepted());
    EXPECT_EQ(Inspect::PixelPos(*wheel), tested.pixel);
    // Whole-number division gives the position that holds an offset: 22 / 4 is 5, and each of 400
    // to 403 is 100.
    EXPECT_EQ(wheel->position(), tested.pixel / 4);
    EXPECT_EQ(Positions(changes), tested.changes);
    EXPECT_EQ(paints.count(), tested.pixel == tested.startPixel ? 0 : 1);
}

// Offset 22 lies in position 5, which covers 20 to 23, so Up goes to 24 and Down to 16, the start
// of position 4, not back to 20. A page is a tenth of the maximum: 10 positions of 100, so 22 goes
// to position 15 at offset 60, 2 of 25, and 1 of 5, where a tenth would round down to nothing.
// Position 100 covers 400 to 403, and End pressed at 401 leaves the wheel there instead of pulling
// it back to 400.
INSTANTIATE_TEST_SUITE_P(
    Keys, WheelKeyTest,
    ::testing::Values(
        KeyCase{"up", TQuorRotationBtn::orVertical, 100, 0, Qt::Key_Up, 4, {1}},
        KeyCase{"right_on_a_vertical_wheel", TQuorRotationBtn::orVertical, 100, 0, Qt::Key_Right, 4, {1}},
        KeyCase{"up_from_inside_a_position", TQuorRotationBtn::orVertical, 100, 22, Qt::Key_Up, 24, {6}},
        KeyCase{"down_from_inside_a_position", TQuorRotationBtn::orVertical, 100, 22, Qt::Key_Down, 16, {4}},
        KeyCase{"left_on_a_vertical_wheel", TQuorRotationBtn::orVertical, 100, 22, Qt::Key_Left, 16, {4}},
        KeyCase{"up_on_a_horizontal_wheel", TQuorRotationBtn::orHorizontal, 100, 22, Qt::Key_Up, 24, {6}},
        KeyCase{
            "right_on_a_horizontal_wheel", TQuorRotationBtn::orHorizontal, 100, 22, Qt::Key_Right, 24, {6}},
        KeyCase{"down_on_a_horizontal_wheel", TQuorRotationBtn::orHorizontal, 100, 22, Qt::Key_Down, 16, {4}},
        KeyCase{"left_on_a_horizontal_wheel", TQuorRotationBtn::orHorizontal, 100, 22, Qt::Key_Left, 16, {4}},
        KeyCase{"page_up_a_tenth", TQuorRotationBtn::orVertical, 100, 22, Qt::Key_PageUp, 60, {15}},
        KeyCase{"page_down_a_tenth", TQuorRotationBtn::orVertical, 100, 80, Qt::Key_PageDown, 40, {10}},
        KeyCase{
            "page_up_stops_at_the_end", TQuorRotationBtn::orVertical, 100, 380, Qt::Key_PageUp, 400, {100}},
        KeyCase{"page_down_stops_at_0", TQuorRotationBtn::orVertical, 100, 22, Qt::Key_PageDown, 0, {0}},
        KeyCase{"page_of_a_tenth_rounded_down", TQuorRotationBtn::orVertical, 25, 0, Qt::Key_PageUp, 8, {2}},
        KeyCase{"page_of_at_least_one", TQuorRotationBtn::orVertical, 5, 0, Qt::Key_PageUp, 4, {1}},
        KeyCase{"home", TQuorRotationBtn::orVertical, 100, 22, Qt::Key_Home, 0, {0}},
        KeyCase{"end", TQuorRotationBtn::orVertical, 100, 22, Qt::Key_End, 400, {100}},
        KeyCase{"up_at_the_end", TQuorRotationBtn::orVertical, 100, 403, Qt::Key_Up, 403, {}},
        KeyCase{"end_at_the_end", TQuorRotationBtn::orVertical, 100, 401, Qt::Key_End, 401, {}},
        KeyCase{"down_at_0", TQuorRotationBtn::orVertical, 100, 3, Qt::Key_Down, 3, {}},
        KeyCase{"home_at_0", TQuorRotationBtn::orVertical, 100, 3, Qt::Key_Home, 3, {}},
        KeyCase{"page_up_at_the_end", TQuorRotationBtn::orHorizontal, 100, 402, Qt::Key_PageUp, 402, {}}),
    [](const ::testing::TestParamInfo<KeyCase>& tested) { return tested.param.name; });

TEST_F(WheelInputTest, KeysAndScrollingDoNothingDuringADrag) {
    Start(TQuorRotationBtn::orVertical, 22);
    // The button stays down until the Release further on, so the key and both scroll events arrive
    // in the middle of a drag.
    Press();
    Turn(1);
    changes.clear();
    paints.clear();
    QTest::keyClick(wheel, Qt::Key_End);
    // The empty pixel delta makes this a plain mouse wheel notch; the next event carries pixels
    // too, so both ways of scrolling are tried.
    QWheelEvent notch(QPointF(15, 50), QPointF(wheel->mapToGlobal(QPoint(15, 50))), QPoint(), QPoint(0, 120),
                      Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(wheel, &notch);
    QWheelEvent pixels(QPointF(15, 50), QPointF(wheel->mapToGlobal(QPoint(15, 50))), QPoint(0, 9),
                       QPoint(0, 30), Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(wheel, &pixels);
    QApplication::processEvents();
    EXPECT_EQ(Inspect::PixelPos(*wheel), 23);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(paints.count(), 0);
    // One more pixel must give 23 + 1. A key or scroll that had shifted the drag's starting point
    // unseen would show up here.
    Turn(1);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 24) << "the drag goes on from where it was";
    Release();
    // The same key now works, going to 100 * 4 = 400, which shows that it was the drag that held
    // it back before.
    QTest::keyClick(wheel, Qt::Key_End);
    EXPECT_EQ(Inspect::PixelPos(*wheel), 400);
}

// One scroll event, sent the given number of times. angle is in Qt's eighths of a degree, where
// 120 is one notch of a common mouse wheel.
struct Scroll {
    QPoint angle;
    // When this is not null it decides the travel and angle does not count: angle 30 with 9 pixels
    // moves 9 pixels, where the angle alone at three lines would be under one position.
    QPoint pixels = {};
    // Reverses the turn for angles and pixels alike, so an angle of -120 with this set turns the
    // wheel up.
    bool inverted = false;
    int times = 1;
};

// lines is the application's scroll lines setting, and one line turns the wheel by one position.
// changes lists the reported positions in order, over all the scrolls together.
struct ScrollCase {
    const char* name;
    int lines;
    int startPixel;
    std::vector<Scroll> scrolls;
    int pixel;
    std::vector<int> changes;
};

void PrintTo(const ScrollCase& tested, std::ostream* out) {
    *out << tested.name;
}

class WheelScrollTest : public WheelInputTest, public ::testing::WithParamInterface<ScrollCase> {
  protected:
    // The scroll lines setting belongs to the whole application, so it is kept here and put back
    // in TearDown; otherwise a case with one line would change the tests that run after it.
    void SetUp() override { lines_ = QApplication::wheelScrollLines(); }
    void TearDown() override { QApplication::setWheelScrollLines(lines_); }

  private:
    int lines_ = 3;
};

TEST_P(WheelScrollTest, NotchesTurnByLinesAndPartsAddUpExactly) {
    const ScrollCase& tested = GetParam();
    Start(TQuorRotationBtn::orVertical, tested.startPixel);
    QApplication::setWheelScrollLines(tested.lines);
    for (const Scroll& scroll : tested.scrolls)
        for (int i = 0; i < scroll.times; ++i) {
            // Each repeat gets a fresh event, so the acceptance checked below is its own. Qt's
            // constructor takes the pixel delta before the angle delta, the reverse of the order
            // in Scroll.
            QWheelEvent event(QPointF(15, 50), QPointF(wheel->mapToGlobal(QPoint(15, 50))), scroll.pixels,
                              scroll.angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, scroll.inverted);
            QApplication::sendEvent(wheel, &event);
            // Holds for events that turn nothing yet, such as a single 15 at one line, whose part
            // of a position is kept for the next event.
            EXPECT_TRUE(event.isAccepted());
        }
    QApplication::processEvents();
    EXPECT_EQ(Inspect::PixelPos(*wheel), tested.pixel);
    EXPECT_EQ(Positions(changes), tested.changes);
}

INSTANTIATE_TEST_SUITE_P(
    Scrolls, WheelScrollTest,
    ::testing::Values(
        ScrollCase{"notch_up", 3, 0, {{{0, 120}}}, 12, {3}},
        ScrollCase{"notch_up_from_inside_a_position", 3, 22, {{{0, 120}}}, 32, {8}},
        ScrollCase{"notch_down", 3, 40, {{{0, -120}}}, 28, {7}},
        ScrollCase{"notch_of_one_line", 1, 40, {{{0, -120}}}, 36, {9}},
        ScrollCase{"two_notches", 3, 0, {{{0, 120}, {}, false, 2}}, 24, {3, 6}},
        ScrollCase{"eight_fifteens_are_a_notch", 3, 0, {{{0, 15}, {}, false, 8}}, 12, {1, 2, 3}},
        ScrollCase{"seven_fifteens_of_one_line", 1, 0, {{{0, 15}, {}, false, 7}}, 0, {}},
        ScrollCase{"eight_fifteens_of_one_line", 1, 0, {{{0, 15}, {}, false, 8}}, 4, {1}},
        ScrollCase{"parts_back_and_forth_cancel", 1, 40, {{{0, 100}}, {{0, -90}}, {{0, 110}}}, 44, {11}},
        ScrollCase{"right", 3, 0, {{{-120, 0}}}, 12, {3}}, ScrollCase{"left", 3, 40, {{{120, 0}}}, 28, {7}},
        ScrollCase{"inverted_down_turns_up", 3, 0, {{{0, -120}, {}, true}}, 12, {3}},
        ScrollCase{"inverted_up_turns_down", 3, 40, {{{0, 120}, {}, true}}, 28, {7}},
        ScrollCase{"pixels_are_travel", 3, 0, {{{0, 30}, {0, 9}}}, 9, {2}},
        ScrollCase{"pixels_a_few_at_a_time", 3, 0, {{{0, 8}, {0, 1}, false, 7}}, 7, {1}},
        ScrollCase{"pixels_right", 3, 0, {{{-30, 0}, {-6, 0}}}, 6, {1}},
        ScrollCase{"pixels_inverted", 3, 22, {{{0, 30}, {0, 10}, true}}, 12, {3}},
        ScrollCase{"notch_stops_at_the_end", 3, 392, {{{0, 120}}}, 400, {100}},
        ScrollCase{"pixels_stop_at_the_end", 3, 400, {{{0, 60}, {0, 20}}}, 403, {}},
        ScrollCase{"turning_back_from_the_end_at_once", 3, 396, {{{0, 50}}, {{0, -40}}}, 396, {100, 99}},
        ScrollCase{
            "scrolling_on_at_the_end_is_dropped", 3, 403, {{{0, 20}, {}, false, 11}, {{0, -40}}}, 396, {99}},
        ScrollCase{"turning_back_from_0_at_once", 3, 3, {{{0, -20}, {}, false, 11}, {{0, 40}}}, 4, {1}},
        ScrollCase{"pixels_back_from_the_end", 3, 400, {{{0, 60}, {0, 20}}, {{0, -12}, {0, -4}}}, 399, {99}}),
    [](const ::testing::TestParamInfo<ScrollCase>& tested) { return tested.param.name; });

// A window holding the wheel, as the touchscreen and the mouse reach it through the window system.
class WheelTouchTest : public ::testing::TestWithParam<TQuorRotationBtn::Torientation> {
  protected:
    struct Shown {
        QWidget window;
        // The window owns the wheel as its child and deletes it, so the plain pointer needs no
        // delete.
        TQuorRotationBtn* wheel = new TQuorRotationBtn(&window);
        // Holds one-number rows from onChange and two-number rows from Record in the order they
        // came, so comparing two logs compares the timing of the signals as well as their values.
        std::vector<std::vector<int>> seen;
        Shown(TQuorRotationBtn::Torientation orientation) {
            window.resize(300, 300);
            // These are the upright sides; for the horizontal case setOrientation swaps them to
            // 100 by 30.
            wheel->SetBounds(100, 100, 30, 100);
            wheel->setOrientation(orientation);
            wheel->setMaximum(100);
            wheel->setPixelratio(4);
            QObject::connect(wheel, &TQuorRotationBtn::onChange,
                             [this](QObject*, quint8 position) { seen.push_back({position}); });
        }
        // Offset and position after each step, with the positions onChange reported on the way.
        void Record() { seen.push_back({Inspect::PixelPos(*wheel), wheel->position()}); }
    };

    // The device is made at the first call and shared by the tests after it, so a touch device is
    // not registered again for each orientation.
    static QPointingDevice* Screen() {
        static QPointingDevice* const device = QTest::createTouchDevice();
        return device;
    }
};

// Strokes in the wheel's coordinates: start, then each point the finger or pointer moves to, some
// beyond the wheel and across its axis.
const std::vector<QPoint> kStroke = {{15, 20},   {15, 19}, {14, 16},  {19, 10}, {40, 8}, {50, -80},
                                     {-9, -300}, {15, 70}, {130, 72}, {-40, 9}, {25, 12}};

// Two equal windows get the same stroke, one by touch and one by mouse, and their logs must match
// row for row.
TEST_P(WheelTouchTest, AFingerTurnsTheWheelExactlyAsTheMouseDoes) {
    Shown touched(GetParam());
    Shown dragged(GetParam());
    ASSERT_TRUE(ShowAndSettle(touched.window));
    ASSERT_TRUE(ShowAndSettle(dragged.window));
    // The wheel alone in its window may get the focus, and show it, as the window opens.
    touched.wheel->clearFocus();
    dragged.wheel->clearFocus();
    // Mouse events go to the window and need its coordinates, while the touch calls take the wheel
    // itself as reference. With the wheel at 100, 100 the point 15, 20 becomes 115, 120.
    const auto inWindow = [](Shown& shown, QPoint at) { return shown.wheel->mapTo(&shown.window, at); };

    // The temporary sequence sends its event when it is destroyed at the end of the statement. The
    // finger keeps the id 0 from press to release, which makes the events one stroke.
    QTest::touchEvent(&touched.window, Screen()).press(0, kStroke.front(), touched.wheel);
    QTest::mousePress(dragged.window.windowHandle(), Qt::LeftButton, {}, inWindow(dragged, kStroke.front()));
    for (std::size_t i = 1; i < kStroke.size(); ++i) {
        QTest::touchEvent(&touched.window, Screen()).move(0, kStroke[i], touched.wheel);
        QTest::mouseMove(dragged.window.windowHandle(), inWindow(dragged, kStroke[i]));
        // Lets both windows deliver the move before the states are recorded, so each row belongs
        // to its own step.
        QApplication::processEvents();
        touched.Record();
        dragged.Record();
    }
    QTest::touchEvent(&touched.window, Screen()).release(0, kStroke.back(), touched.wheel);
    QTest::mouseRelease(dragged.window.windowHandle(), Qt::LeftButton, {}, inWindow(dragged, kStroke.back()));
    QApplication::processEvents();
    EXPECT_FALSE(Inspect::Dragging(*touched.wheel));
    EXPECT_EQ(touched.seen, dragged.seen);
    // Two wheels that never moved would have matching logs too, so this rules out an empty
    // success.
    EXPECT_NE(Inspect::PixelPos(*touched.wheel), 0) << "the stroke turned the wheel";
    EXPECT_TRUE(ScreenShows(*touched.wheel, *Inspect::Bitmap(*dragged.wheel)));
}

INSTANTIATE_TEST_SUITE_P(Orientations, WheelTouchTest,
                         ::testing::Values(TQuorRotationBtn::orVertical, TQuorRotationBtn::orHorizontal),
                         [](const ::testing::TestParamInfo<TQuorRotationBtn::Torientation>& tested) {
                             return tested.param == TQuorRotationBtn::orVertical ? "vertical" : "horizontal";
                         });

// Which pixels of the wheel's face differ between two faces of the same size, by colour in the second.
std::map<std::pair<int, int>, TColor> Differences(const TBitmap& from, const TBitmap& to) {
    // Pixels that agree are left out, so an empty map means equal faces. The loops run over the
    // second face's size, and the first must be at least as large.
    std::map<std::pair<int, int>, TColor> changed;
    for (int y = 0; y < to.Height(); ++y)
        for (int x = 0; x < to.Width(); ++x)
            if (from.Pixel(x, y) != to.Pixel(x, y)) changed[{x, y}] = to.Pixel(x, y);
    return changed;
}

// A window with a button before the wheel, as the demonstrator has.
TEST(WheelFocusTest, OnlyTabGivesTheWheelFocusAndOnlyThenItShowsARing) {
    QWidget window;
    window.resize(200, 200);
    // Created before the wheel, the button comes first in Qt's tab order and takes the focus when
    // the window becomes active.
    auto* button = new QPushButton(QStringLiteral("reset"), &window);
    button->setGeometry(10, 10, 60, 25);
    auto* wheel = new TQuorRotationBtn(&window);
    wheel->SetBounds(100, 20, 30, 100);
    wheel->setMaximum(100);
    wheel->setPixelratio(4);
    ASSERT_TRUE(ShowAndSettle(window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), button);
    // A copy, because the wheel goes on painting its own bitmap and the later comparisons need the
    // face as it was now.
    TBitmap unfocused(30, 100);
    unfocused.Canvas().Draw(0, 0, *Inspect::Bitmap(*wheel));

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(115, 70));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), button) << "a click does not take the focus";
    EXPECT_TRUE(Differences(unfocused, *Inspect::Bitmap(*wheel)).empty());

    // Made after the click, so the count below covers just the paint that gaining the focus
    // causes.
    QSignalSpy paints(wheel, &TQuorRotationBtn::onButtonPaint);
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), wheel);
    EXPECT_EQ(paints.count(), 1);
    EXPECT_TRUE(ScreenShows(*wheel, *Inspect::Bitmap(*wheel)));
    // Inside the bevel: a white ring, and a black one inside that; the rest of the face as it was.
    std::map<std::pair<int, int>, TColor> ring;
    // With the bevel of 2 on a face of 30 by 100, the first free column is 2 and the last 27, and
    // the rows run from 2 to 97; the black ring lies one pixel further in.
    for (int x = 2; x <= 27; ++x) ring[{x, 2}] = ring[{x, 97}] = clWhite;
    for (int y = 2; y <= 97; ++y) ring[{2, y}] = ring[{27, y}] = clWhite;
    for (int x = 3; x <= 26; ++x) ring[{x, 3}] = ring[{x, 96}] = clBlack;
    for (int y = 3; y <= 96; ++y) ring[{3, y}] = ring[{26, y}] = clBlack;
    // Where the face already had the ring's colour, such as a black rib under the black ring,
    // Differences reports nothing, so those pixels are taken out of the expectation. erase returns
    // the next entry, which is why the loop header has no step.
    for (auto at = ring.begin(); at != ring.end();)
        at =
            unfocused.Pixel(at->first.first, at->first.second) == at->second ? ring.erase(at) : std::next(at);
    EXPECT_EQ(Differences(unfocused, *Inspect::Bitmap(*wheel)), ring);

    QTest::keyClick(window.windowHandle(), Qt::Key_Up);
    EXPECT_EQ(wheel->position(), 1) << "keys reach the focused wheel";

    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), button);
    // Undoes the turn made by the Up key; with the ribs still shifted the face could not match the
    // one saved at position 0.
    wheel->setPosition(0);
    QApplication::processEvents();
    EXPECT_TRUE(Differences(unfocused, *Inspect::Bitmap(*wheel)).empty());
    EXPECT_TRUE(ScreenShows(*wheel, unfocused));
}

}  // namespace
