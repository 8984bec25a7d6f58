// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QMetaProperty>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/controls/WheelHarness.h"

using namespace ClassLib;

namespace {

// Seeds the generator: the first event test starts from this number, the keys and scrolling test
// from the next one. std::mt19937 yields the same numbers everywhere, but
// std::uniform_int_distribution may map them differently in another standard library, so an event
// number from a failure repeats with the same library.
constexpr std::uint32_t kRandomStart = 20240611;
constexpr int kEvents = 100000;

// One published property and a way to assign it a number drawn for it.
struct TPropertySetter {
    // Has to equal the name in the wheel's meta-object, because EveryPublishedPropertyIsAssigned
    // looks it up there and Assign picks its checks by it.
    const char* name;
    std::function<void(TQuorRotationBtn&, std::uint32_t)> assign;
};

// Order matters: the keys and scrolling test takes position, maximum and pixelratio by their
// indices 10, 11 and 12. The values 0 and 255 that PropertyValue favours leave the wheel visible
// and enabled, since 255 % 8 is 7; a value such as 9 hides or disables it.
std::vector<TPropertySetter> PublishedSetters() {
    // Keeps the low eight bits, so 255 stays 255 and 256 becomes 0.
    auto byte = [](std::uint32_t value) { return static_cast<quint8>(value); };
    return {
        {"orientation",
         [](TQuorRotationBtn& w, std::uint32_t v) {
             w.setOrientation(v % 2 ? TQuorRotationBtn::orVertical : TQuorRotationBtn::orHorizontal);
         }},
        // Hidden or disabled now and then, but mostly there to be dragged.
        {"visible", [](TQuorRotationBtn& w, std::uint32_t v) { w.setVisible(v % 8 != 1); }},
        {"enabled", [](TQuorRotationBtn& w, std::uint32_t v) { w.setEnabled(v % 8 != 1); }},
        {"bordercolor1", [](TQuorRotationBtn& w, std::uint32_t v) { w.setBordercolor1(v); }},
        {"bordercolor2", [](TQuorRotationBtn& w, std::uint32_t v) { w.setBordercolor2(v); }},
        {"BGcolor", [](TQuorRotationBtn& w, std::uint32_t v) { w.setBGcolor(v); }},
        {"borderwidth", [=](TQuorRotationBtn& w, std::uint32_t v) { w.setBorderwidth(byte(v)); }},
        {"notchwidth", [=](TQuorRotationBtn& w, std::uint32_t v) { w.setNotchwidth(byte(v)); }},
        {"notchSpacing", [=](TQuorRotationBtn& w, std::uint32_t v) { w.setNotchSpacing(byte(v)); }},
        {"notchColor", [](TQuorRotationBtn& w, std::uint32_t v) { w.setNotchColor(v); }},
        {"position", [=](TQuorRotationBtn& w, std::uint32_t v) { w.setPosition(byte(v)); }},
        {"maximum", [=](TQuorRotationBtn& w, std::uint32_t v) { w.setMaximum(byte(v)); }},
        {"pixelratio", [=](TQuorRotationBtn& w, std::uint32_t v) { w.setPixelratio(byte(v)); }},
    };
}

// A pixel ratio of 0 counts as 1, which also keeps the divisions by this result defined.
int Ratio(const TQuorRotationBtn& wheel) {
    return wheel.pixelratio() == 0 ? 1 : wheel.pixelratio();
}

// Drives a wheel on a shown parent with random input and assignments, keeping beside it the little
// that the wheel's rules say must follow from each event, and checks every event against it.
class WheelRandomEventsTest : public WheelTest {
  protected:
    WheelRandomEventsTest() {
        host.resize(400, 400);
        wheel->SetBounds(100, 100, 30, 120);
        host.show();
        // The handler compares the value with position() while the signal is being raised, so the
        // wheel has to store its new position before it emits.
        QObject::connect(wheel, &TQuorRotationBtn::onChange, [this](QObject* sender, quint8 value) {
            ++changes;
            lastChange = value;
            EXPECT_EQ(sender, wheel);
            EXPECT_EQ(value, wheel->position());
        });
        // Counts drawings of the wheel's face; the checks compare it with a copy taken before the
        // event.
        QObject::connect(wheel, &TQuorRotationBtn::onButtonPaint, [this](QObject*) { ++paints; });
    }

    std::mt19937 random{kRandomStart};
    int changes = 0;
    // Starts outside the range of quint8, so it can't match a position before the first onChange.
    int lastChange = -1;
    int paints = 0;
    // Counts the drag moves whose result Move compared with its own reckoning; it is printed at
    // the end of the run.
    int dragMoves = 0;

    // Qt's implicit grab: while any button is held, input goes to the widget that took the press.
    QWidget* grabber = nullptr;
    // Has to be brought up to date before Deliver, which sends it as the button state of the
    // event.
    Qt::MouseButtons held;
    QPoint hand{0, 0};  // the pointer, in the parent's coordinates
    // Advances with each checked drag move, even one stopped at an end of the range, so travel
    // past the end isn't saved up and turning back takes effect at once.
    QPoint last;        // where the wheel last saw a press or a drag move, in its own coordinates

    // Both ends can be drawn, so an index needs size() - 1 as its upper end; from must not exceed
    // to.
    int Draw(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }

    // Returns 0 and 255 a quarter of the time each, as the ends of the byte properties, and any
    // 32-bit number otherwise. With maximum and pixelratio both at 255 the pixel range ends at 255
    // * 256 - 1 = 65279.
    std::uint32_t PropertyValue() {
        switch (Draw(0, 3)) {
            case 0:
                return 0;
            case 1:
                return 255;
            default:
                return static_cast<std::uint32_t>(random());
        }
    }

    // A point in the parent: mostly a short step from the last one, as a hand moves, else anywhere
    // on the wheel or far outside it.
    QPoint HostPoint(int stepChance = 6) {
        // With the default chance, picks 0 to 5 step, 6 and 7 land on the wheel, and 8 and 9 land
        // anywhere. Presses pass 2, so that picks 2 to 7 land on the wheel and more drags start.
        // An empty area falls through to the last case, because its right edge lies left of its
        // left edge and can't be given to Draw.
        const QRect area = wheel->geometry();
        const int pick = Draw(0, 9);
        if (pick < stepChance)
            hand += QPoint(Draw(-12, 12), Draw(-12, 12));
        else if (pick < 8 && !area.isEmpty())
            hand = {Draw(area.left(), area.right()), Draw(area.top(), area.bottom())};
        else
            hand = {Draw(-50, 450), Draw(-50, 450)};
        return hand;
    }

    // A hidden wheel takes no input, so a point over it belongs to the parent.
    QWidget* Under(QPoint inHost) {
        return wheel->isVisible() && wheel->geometry().contains(inHost) ? static_cast<QWidget*>(wheel)
                                                                        : &host;
    }

    // pick has to be 0, 1 or 2; it is used as an index unchecked.
    static Qt::MouseButton AnyButton(int pick) {
        constexpr std::array buttons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        return buttons[pick];
    }

    // Takes the point in the parent's coordinates and converts it for the target. By Qt's
    // convention the button state includes the button on a press and leaves it out on a release,
    // which is why Press and Release change held first.
    void Deliver(QWidget* target, QEvent::Type type, QPoint inHost, Qt::MouseButton button) {
        SendMouse(*target, type, target->mapFrom(&host, inHost), button, held);
    }

    // A further button pressed during a grab goes to the grabber, wherever the pointer is. A
    // disabled wheel can become the grabber too, but no drag is expected of it. Any of the buttons
    // starts a drag, and a press during one makes its own point the new start of travel.
    void Press(QPoint at, Qt::MouseButton button) {
        QWidget* target = grabber ? grabber : Under(at);
        held |= button;
        grabber = target;
        const bool reaches = target == wheel && wheel->isEnabled();
        Deliver(target, QEvent::MouseButtonPress, at, button);
        if (!reaches) return;
        EXPECT_TRUE(Inspect::Dragging(*wheel));
        last = wheel->mapFrom(&host, at);
    }

    void Release(QPoint at, Qt::MouseButton button) {
        // A button that isn't held can't be released; a move that claimed other buttons may have
        // dropped it from held.
        if (!(held & button)) return;
        held &= ~Qt::MouseButtons(button);
        // Chosen before the grab is dropped, so the last release still goes to the widget that
        // took the press.
        QWidget* target = grabber ? grabber : Under(at);
        if (!held) grabber = nullptr;
        const bool reaches = target == wheel && wheel->isEnabled();
        Deliver(target, QEvent::MouseButtonRelease, at, button);
        if (reaches) {
            // Releasing any button ends the drag, even with another still down: with left and
            // right held, releasing right leaves the grab in place, but later moves must not turn
            // the wheel.
            EXPECT_FALSE(Inspect::Dragging(*wheel));
        }
    }

    // A move reports whatever buttons it says are held: a release may have gone to another program.
    void Move(QPoint at, Qt::MouseButtons claimed) {
        // From here on the claimed state is the true one, so a claim of no buttons ends the grab
        // below. The target is picked first, so this one move still reaches the old grabber and
        // lets the wheel notice the lost release.
        held = claimed;
        QWidget* target = grabber ? grabber : Under(at);
        if (!held) grabber = nullptr;
        const bool reaches = target == wheel && wheel->isEnabled();
        // Read before delivery, since the move itself may end the drag or change the pixel
        // position.
        const bool dragging = Inspect::Dragging(*wheel);
        const std::int32_t before = Inspect::PixelPos(*wheel);
        const int paintsBefore = paints;
        Deliver(target, QEvent::MouseMove, at, Qt::NoButton);
        // A move that doesn't reach the wheel, or finds no drag under way, must neither turn nor
        // repaint it.
        if (!reaches || !dragging) {
            EXPECT_EQ(Inspect::PixelPos(*wheel), before);
            EXPECT_EQ(paints, paintsBefore);
            return;
        }
        if (!held) {
            EXPECT_FALSE(Inspect::Dragging(*wheel));
            return;
        }
        ++dragMoves;
        // Measured in the wheel's own coordinates, so a wheel shifted during a drag counts as
        // travel: moved 10 pixels to the right under a still pointer, a horizontal wheel sees -10.
        const QPoint now = wheel->mapFrom(&host, at);
        // Rightward or upward is positive. On a vertical wheel a pointer going from y 50 to y 42
        // gives +8.
        const int travel =
            wheel->orientation() == TQuorRotationBtn::orHorizontal ? now.x() - last.x() : last.y() - now.y();
        last = now;
        // From pixel 5, a travel of -12 gives 0 and not -7. The clamp also brings back a start
        // beyond the range, left by an assigned position above the maximum.
        const std::int32_t expected = std::clamp(before + travel, 0, Inspect::PixelMax(*wheel));
        // A failed ASSERT leaves just this method; the loop in the test sees the failure
        // afterwards and stops.
        ASSERT_EQ(Inspect::PixelPos(*wheel), expected);
        // Whole-number division: at ratio 4, pixels 8 to 11 are all position 2.
        EXPECT_EQ(wheel->position(), Inspect::PixelPos(*wheel) / Ratio(*wheel));
        // A drag move repaints exactly once, even when the clamp leaves the pixel position as it
        // was.
        EXPECT_EQ(paints, paintsBefore + 1);
    }

    void Assign(const TPropertySetter& setter) {
        const int paintsBefore = paints;
        const std::uint32_t value = PropertyValue();
        setter.assign(*wheel, value);
        const std::string name = setter.name;
        // Visibility and enabling are left out of the count of paints below.
        if (name == "visible" || name == "enabled") return;
        // One paint is due even when the value drawn equals the current one, as repeated zeros
        // often do.
        EXPECT_EQ(paints, paintsBefore + 1) << name;
        if (name == "orientation") {
            // Resize may give the wheel any shape whatever its orientation, so the shape is
            // checked just after an assignment. Equal sides pass for both orientations.
            EXPECT_TRUE(wheel->orientation() == TQuorRotationBtn::orVertical
                            ? wheel->Width() <= wheel->Height()
                            : wheel->Width() >= wheel->Height());
        }
    }

    void Resize() {
        // Sides may be zero and the wheel may stick out of the 400-pixel parent.
        wheel->SetBounds(Draw(-20, 380), Draw(-20, 380), Draw(0, 200), Draw(0, 200));
        // Taken after SetBounds, so a paint made by that call isn't counted against repaint().
        const int paintsBefore = paints;
        wheel->repaint();
        // Qt paints nothing for a widget that is hidden, empty or wholly outside its parent, so no
        // paint is expected then.
        if (!wheel->visibleRegion().isEmpty()) {
            EXPECT_EQ(paints, paintsBefore + 1);
        }
    }

    // Runs after each event with the values from before it; fromMouse is false for assignments and
    // resizes, which must not raise onChange.
    void CheckAfterEvent(quint8 positionBefore, int changesBefore, int paintsBefore, bool fromMouse) {
        const std::int32_t pixelPos = Inspect::PixelPos(*wheel);
        const std::int32_t pixelMax = Inspect::PixelMax(*wheel);
        // Each position from 0 to the maximum owns a full ratio of pixels: ratio 4 and maximum 100
        // end at 4 * 101 - 1 = 403, and 403 / 4 is still 100.
        EXPECT_EQ(pixelMax, Ratio(*wheel) * (wheel->maximum() + 1) - 1);
        // Assigning a position beyond the maximum is stored as it is; the next drag move clamps it.
        if (wheel->position() <= wheel->maximum()) {
            ASSERT_GE(pixelPos, 0);
            ASSERT_LE(pixelPos, pixelMax);
        } else {
            ASSERT_EQ(pixelPos, wheel->position() * Ratio(*wheel));
        }
        const bool moved = wheel->position() != positionBefore;
        // A mouse event that stays within one position raises nothing: at ratio 4, going from
        // pixel 8 to 10 remains at position 2.
        ASSERT_EQ(changes - changesBefore, fromMouse && moved ? 1 : 0);
        if (changes != changesBefore) {
            ASSERT_EQ(lastChange, wheel->position());
        }
        // The bitmap is compared with the wheel's size only when the event painted, as that is
        // when the face must match.
        if (paints != paintsBefore) {
            const TBitmap* face = Inspect::Bitmap(*wheel);
            ASSERT_NE(face, nullptr);
            ASSERT_EQ(face->Width(), wheel->Width());
            ASSERT_EQ(face->Height(), wheel->Height());
        }
    }
};

TEST_F(WheelRandomEventsTest, EveryPublishedPropertyIsAssigned) {
    const std::vector<TPropertySetter> setters = PublishedSetters();
    const QMetaObject& meta = TQuorRotationBtn::staticMetaObject;
    // Starting at propertyOffset() skips the properties inherited from QWidget and other bases. A
    // property added to the wheel without a setter in the list fails here.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const std::string name = meta.property(i).name();
        EXPECT_TRUE(
            std::any_of(setters.begin(), setters.end(), [&](const auto& s) { return s.name == name; }))
            << name << " is published but never assigned";
    }
}

TEST_F(WheelRandomEventsTest, HundredThousandEventsKeepTheWheelConsistent) {
    RecordProperty("random_start", static_cast<int>(kRandomStart));
    RecordProperty("events", kEvents);
    // std::endl flushes, so the starting number is on the output even if the run crashes later.
    std::cout << "random wheel events: generator started at " << kRandomStart << ", " << kEvents << " events"
              << std::endl;

    const std::vector<TPropertySetter> setters = PublishedSetters();
    int turningMoves = 0;
    for (int event = 0; event < kEvents; ++event) {
        const quint8 positionBefore = wheel->position();
        const int changesBefore = changes;
        const int paintsBefore = paints;
        const int pixelPosBefore = Inspect::PixelPos(*wheel);
        // Out of 100 events about 15 are presses, 12 releases, 60 moves, 10 assignments and 3
        // resizes.
        const int kind = Draw(0, 99);
        bool fromMouse = true;
        if (kind < 15) {
            Press(HostPoint(2), AnyButton(Draw(0, 2)));
        } else if (kind < 27) {
            Release(HostPoint(), AnyButton(Draw(0, 2)));
        } else if (kind < 87) {
            // Mostly the buttons really held, sometimes none or others.
            const int pick = Draw(0, 9);
            const Qt::MouseButtons claimed = pick < 7   ? held
                                             : pick < 9 ? Qt::NoButton
                                                        : AnyButton(Draw(0, 2));
            Move(HostPoint(), claimed);
            // Compares pixels, not positions, so a turn within one position counts as well.
            if (Inspect::PixelPos(*wheel) != pixelPosBefore) ++turningMoves;
        } else if (kind < 97) {
            fromMouse = false;
            Assign(setters[Draw(0, static_cast<int>(setters.size()) - 1)]);
        } else {
            fromMouse = false;
            Resize();
        }
        CheckAfterEvent(positionBefore, changesBefore, paintsBefore, fromMouse);
        // Assertions inside the helpers return from the helper alone, so the loop has to look for
        // failures itself. Stopping at the first one keeps later events, which build on a broken
        // state, out of the report.
        if (HasFatalFailure() || HasFailure()) {
            ADD_FAILURE() << "at event " << event << " of the run started at " << kRandomStart;
            return;
        }
        // Lets the repaints that resizes and visibility changes ask for happen now and then.
        if (event % 1000 == 0) QApplication::processEvents();
    }
    std::cout << "drag moves: " << dragMoves << ", moves that turned the wheel: " << turningMoves
              << ", onChange raised: " << changes << std::endl;
    // The draw must have exercised the interesting paths, or the run proves little.
    EXPECT_GT(turningMoves, 1000);
    EXPECT_GT(changes, 100);
}

// The keyboard, the mouse wheel, the touchpad and assistive technology turn the wheel amid drags,
// lost releases and changes of range: each either changes nothing, during a drag or when it asks for
// the position the wheel is at, or turns the wheel once by the rule a drag follows.
TEST_F(WheelRandomEventsTest, KeysScrollingAndValuesAmidDragsKeepTheWheelConsistent) {
    constexpr int kInputs = 50000;
    // Replaces the fixture's generator, so this test runs a different sequence from the one above.
    random = std::mt19937{kRandomStart + 1};
    std::cout << "random wheel input: generator started at " << kRandomStart + 1 << ", " << kInputs
              << " events" << std::endl;
    const std::vector<TPropertySetter> setters = PublishedSetters();
    // Points into setters, which must stay unchanged while range is used. Visibility, enabling,
    // orientation and bounds are not assigned in this test, so they can't keep input from the
    // wheel.
    const std::vector<const TPropertySetter*> range = {&setters[10], &setters[11], &setters[12]};
    // Checking the names at both ends catches an entry put into or taken out of the list ahead of
    // them, which would make the indices drive other properties.
    ASSERT_EQ(range[0]->name, std::string("position"));
    ASSERT_EQ(range[2]->name, std::string("pixelratio"));
    constexpr std::array keys{Qt::Key_Up,       Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,  Qt::Key_A};
    // QAccessible owns the interface and keeps it for the widget's lifetime, so it is fetched once
    // and not deleted here.
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(wheel)->valueInterface();
    int turns = 0;
    for (int event = 0; event < kInputs; ++event) {
        // The state before the input; everything expected further down is reckoned from these
        // copies.
        const quint8 positionBefore = wheel->position();
        const std::int32_t pixelBefore = Inspect::PixelPos(*wheel);
        const int changesBefore = changes;
        const int paintsBefore = paints;
        const bool dragging = Inspect::Dragging(*wheel);
        const int ratio = Ratio(*wheel);
        const int maximum = wheel->maximum();
        // The position a key or a value asks for, when the input is one of those.
        std::optional<int> asked;
        // Touchpad scrolling is travel, as a drag's, and repaints like a drag move even at an end.
        bool pixelTravel = false;
        const int kind = Draw(0, 99);
        if (kind < 10) {
            Press(HostPoint(2), AnyButton(Draw(0, 2)));
        } else if (kind < 20) {
            Release(HostPoint(), AnyButton(Draw(0, 2)));
        } else if (kind < 40) {
            Move(HostPoint(), Draw(0, 9) < 8 ? held : Qt::MouseButtons(Qt::NoButton));
        } else if (kind < 60) {
            const Qt::Key key = keys[Draw(0, static_cast<int>(keys.size()) - 1)];
            // A page is a tenth of the maximum but at least 1: 100 gives 10, while 5 and 0 both
            // give 1.
            const int page = std::max(1, maximum / 10);
            switch (key) {
                case Qt::Key_Up:
                case Qt::Key_Right:
                    asked = positionBefore + 1;
                    break;
                case Qt::Key_Down:
                case Qt::Key_Left:
                    // The quint8 is promoted to int, so at position 0 this is -1 and not 255; the
                    // clamp further down turns it into 0.
                    asked = positionBefore - 1;
                    break;
                case Qt::Key_PageUp:
                    asked = positionBefore + page;
                    break;
                case Qt::Key_PageDown:
                    asked = positionBefore - page;
                    break;
                case Qt::Key_Home:
                    asked = 0;
                    break;
                case Qt::Key_End:
                    asked = maximum;
                    break;
                // Key_A asks for no position, so asked stays empty.
                default:
                    break;
            }
            QTest::keyClick(wheel, key);
        } else if (kind < 80) {
            // One scroll in four carries a pixel delta, as a touchpad's does; the others carry the
            // angle delta alone.
            const bool pixels = Draw(0, 3) == 0;
            const int amount = Draw(-300, 300);
            const bool inverted = Draw(0, 1) == 1;
            QWheelEvent scroll(QPointF(5, 5), QPointF(wheel->mapToGlobal(QPoint(5, 5))),
                               pixels ? QPoint(0, amount) : QPoint(), QPoint(0, amount), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, inverted);
            QApplication::sendEvent(wheel, &scroll);
            // A zero amount or a drag under way means no travel and no repaint is due.
            pixelTravel = pixels && amount != 0 && !dragging;
            if (pixelTravel) {
                // An inverted event turns the other way: an amount of 40 becomes -40, which takes
                // pixel 25 to 0.
                const int travel = inverted ? -amount : amount;
                EXPECT_EQ(Inspect::PixelPos(*wheel),
                          std::clamp(pixelBefore + travel, 0, Inspect::PixelMax(*wheel)));
            }
        } else if (kind < 95) {
            // Goes from -2 to 300 in thousandths, past both ends of what a quint8 position can
            // hold, with NaN one time in ten.
            const double wanted =
                Draw(0, 9) == 0 ? std::numeric_limits<double>::quiet_NaN() : Draw(-2000, 300000) / 1000.0;
            value->setCurrentValue(wanted);
            // In the default rounding mode halves go to the even neighbour, so 2.5 asks for 2 and
            // 3.5 for 4. NaN asks for nothing.
            if (!std::isnan(wanted)) asked = static_cast<int>(std::nearbyint(wanted));
        } else {
            range[Draw(0, 2)]->assign(*wheel, PropertyValue());
        }
        // Keys, scrolls and values; presses, releases and moves are checked by their own helpers.
        const bool turnedOnly = kind >= 40 && kind < 95;
        if (turnedOnly && dragging) {
            ASSERT_EQ(Inspect::PixelPos(*wheel), pixelBefore) << "nothing turns the wheel during a drag";
            ASSERT_EQ(paints, paintsBefore);
        }
        if (asked && !dragging) {
            const int target = std::clamp(*asked, 0, maximum);
            // Asking for the current position keeps the pixels within it: at ratio 4 and pixel 10,
            // asking for 2 leaves 10, while asking for 3 gives 12. From a position of 200 over a
            // maximum of 100, even asking for 200 is clamped to 100 and turns the wheel to pixel
            // 400.
            ASSERT_EQ(Inspect::PixelPos(*wheel), target == positionBefore ? pixelBefore : target * ratio);
        }
        if (turnedOnly) {
            const bool turned = Inspect::PixelPos(*wheel) != pixelBefore;
            turns += turned;
            // A key or value that changes nothing must not repaint, whereas touchpad travel
            // repaints once even when stopped at an end.
            ASSERT_EQ(paints - paintsBefore, turned || pixelTravel ? 1 : 0);
            // A position assigned beyond the maximum stays until the wheel is turned.
            if (turned || pixelTravel) {
                ASSERT_EQ(wheel->position(), Inspect::PixelPos(*wheel) / ratio);
                ASSERT_GE(Inspect::PixelPos(*wheel), 0);
                ASSERT_LE(Inspect::PixelPos(*wheel), Inspect::PixelMax(*wheel));
            }
        }
        const bool moved = wheel->position() != positionBefore;
        // Moves count here too, but presses, releases and assignments don't: those must leave
        // onChange silent.
        const bool turnsByRule = kind >= 20 && kind < 95;
        ASSERT_EQ(changes - changesBefore, turnsByRule && moved ? 1 : 0);
        if (moved && turnsByRule) {
            ASSERT_EQ(lastChange, wheel->position());
        }
        if (HasFatalFailure() || HasFailure()) {
            ADD_FAILURE() << "at event " << event << " of the run started at " << kRandomStart + 1;
            return;
        }
    }
    std::cout << "keys, scrolls and values that turned the wheel: " << turns << std::endl;
    EXPECT_GT(turns, 5000);
}

}  // namespace
