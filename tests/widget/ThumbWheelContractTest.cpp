// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// A QuorThumbWheel keeps QAbstractSlider's contract as a QSlider does: the same input gives the same
// signals, in the same order, with the same values.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>
#include <cstdlib>
#include <vector>

#include "tests/support/SendMouse.h"
#include "tests/widget/SliderLog.h"
#include "widget/quorthumbwheel.h"

namespace {

// Plays scripted input against a QSlider and a thumb wheel side by side and compares what each
// recorded and where each ended up. A Step is one input or one setting, a Sequence is a named list
// of them, and Pair holds the two widgets, their signal logs and their pointer positions. The main
// test builds a fresh Pair for a sequence, applies the steps in order to both widgets, then
// compares. A drag needs a press step first, because DragTo moves on from the point the press
// stored. Two further tests cover the defaults and how the wheel gets focus.
struct Step {
    enum Kind {
        Key,
        Scroll,
        ScrollAcross,
        SetValue,
        SetRange,
        SetSteps,
        SetTracking,
        SetInvertedControls,
        SetSliderPosition,
        SetOrientation,
        SetInvertedAppearance,
        SetLayoutDirection,
        Press,
        PressHolding,
        DragTo,
        Release
    };
    Kind kind;
    // What a and b hold depends on kind: a key code, a scroll angle, a value to drag to, an enum
    // value, or 0 and 1 for a switch. b matters just to SetRange (the maximum) and SetSteps (the
    // page step).
    int a = 0;
    int b = 0;
    // Read by the key and scroll steps alone; the other kinds ignore it.
    Qt::KeyboardModifiers keys = Qt::NoModifier;
};

// The 0 fills b, which aggregate initialization cannot skip on its way to keys.
Step KeyStep(int key, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    return {Step::Key, key, 0, keys};
}
// The angle is in Qt's eighths of a degree, so 120 is one notch of a common mouse wheel and 30 a
// quarter of one. Positive turns away from the user.
Step ScrollStep(int angle, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    return {Step::Scroll, angle, 0, keys};
}

// A QSlider that tells where its handle is for a value, so that a drag can aim at a value.
class AimedSlider : public QSlider {
  public:
    using QSlider::QSlider;
    // Asks the style where the handle would be if the slider stood at value, and returns the
    // handle's centre in the slider's own coordinates. The slider itself is neither moved nor
    // asked to signal.
    QPoint HandleAt(int value) const {
        // The value is set on a throwaway slider, since setting it on the real one would raise
        // signals and spoil the log under comparison.
        QSlider probe(orientation());
        probe.setRange(minimum(), maximum());
        probe.setInvertedAppearance(invertedAppearance());
        // The same size as the real slider, so that a point found on the probe is also valid on
        // the real one.
        probe.resize(size());
        probe.setValue(value);
        QStyleOptionSlider option;
        option.initFrom(&probe);
        option.orientation = orientation();
        option.minimum = minimum();
        option.maximum = maximum();
        option.sliderPosition = value;
        option.sliderValue = value;
        option.upsideDown = orientation() == Qt::Horizontal ? invertedAppearance() : !invertedAppearance();
        option.subControls = QStyle::SC_SliderHandle;
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &probe).center();
    }
};

// One slider of each kind, each given the same steps; a drag aims each at the same values.
struct Pair {
    // Declaration order matters: the window must exist before the children that take it as parent,
    // and both children before the logs that connect to them. The window owns and deletes the two
    // sliders.
    QWidget window;
    AimedSlider* slider = new AimedSlider(Qt::Vertical, &window);
    QuorThumbWheel* wheel = new QuorThumbWheel(&window);
    // The logs are connected before the first step, so signals from a sequence's setup steps are
    // compared too.
    SliderLog sliderLog{*slider};
    SliderLog wheelLog{*wheel};
    // Where the pointer last was, in each widget's own coordinates. A press sets it, each DragTo
    // adds to it, and a release reads it. The two differ because the same change of value takes a
    // different distance on each widget.
    QPoint sliderPointer;
    QPoint wheelPointer;

    Pair() {
        // The slider is long so that neighbouring values in the dragged ranges, at most 41 of
        // them, lie several pixels apart and a drag can hit one exactly.
        slider->setGeometry(0, 0, 30, 420);
        wheel->setGeometry(40, 0, 30, 120);
    }

    void Apply(const Step& step) {
        // The casts give the list a single element type, which its deduction needs.
        for (QAbstractSlider* each :
             {static_cast<QAbstractSlider*>(slider), static_cast<QAbstractSlider*>(wheel)})
            ApplyTo(*each, step);
        // Delivers events that the step posted, so that they cannot arrive in the middle of a
        // later step.
        QApplication::processEvents();
    }

    // Turns a step into the same call or event for either widget. Just the mouse steps need to
    // know which one it is, as they aim at different points.
    void ApplyTo(QAbstractSlider& target, const Step& step) {
        const bool isWheel = &target == wheel;
        switch (step.kind) {
            case Step::Key:
                QTest::keyClick(&target, static_cast<Qt::Key>(step.a), step.keys);
                break;
            case Step::Scroll:
                SendScroll(target, QPoint(0, step.a), step.keys);
                break;
            case Step::ScrollAcross:
                SendScroll(target, QPoint(step.a, 0), step.keys);
                break;
            case Step::SetValue:
                target.setValue(step.a);
                break;
            case Step::SetRange:
                target.setRange(step.a, step.b);
                break;
            case Step::SetSteps:
                target.setSingleStep(step.a);
                target.setPageStep(step.b);
                break;
            case Step::SetTracking:
                target.setTracking(step.a != 0);
                break;
            case Step::SetInvertedControls:
                target.setInvertedControls(step.a != 0);
                break;
            case Step::SetSliderPosition:
                target.setSliderPosition(step.a);
                break;
            case Step::SetOrientation:
                // Turning the slider does not swap its width and height, so they are swapped here:
                // 30 × 420 becomes 420 × 30. If the orientation is already the wanted one, the
                // size must stay as it is.
                if (target.orientation() != step.a) target.resize(target.size().transposed());
                target.setOrientation(static_cast<Qt::Orientation>(step.a));
                break;
            case Step::SetInvertedAppearance:
                target.setInvertedAppearance(step.a != 0);
                break;
            case Step::SetLayoutDirection:
                target.setLayoutDirection(static_cast<Qt::LayoutDirection>(step.a));
                break;
            case Step::Press: {
                // A reference, so that the point chosen here is kept for the moves and the release
                // that follow.
                QPoint& at = isWheel ? wheelPointer : sliderPointer;
                // A QSlider is dragged by its handle, and a press elsewhere on it would not start
                // a drag, so the press must land on the handle. The wheel is pressed in its
                // middle.
                at = isWheel ? wheel->rect().center() : slider->HandleAt(slider->sliderPosition());
                SendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
                break;
            }
            // The same press, but the event reports the right button as held too. QSlider ignores
            // such a press, so the moves and the release after it must not drag either widget.
            case Step::PressHolding: {
                QPoint& at = isWheel ? wheelPointer : sliderPointer;
                at = isWheel ? wheel->rect().center() : slider->HandleAt(slider->sliderPosition());
                SendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton,
                          Qt::LeftButton | Qt::RightButton);
                break;
            }
            case Step::DragTo: {
                QPoint& at = isWheel ? wheelPointer : sliderPointer;
                // The wheel has no handle to aim at, so its travel is worked out from the number
                // of single steps. With a single step of 4, going from 8 to 12 is 4 / 4 = 1 step,
                // so the pointer moves pixelsPerStep() pixels. The division drops any remainder,
                // so a target should be a whole number of single steps away.
                if (isWheel) {
                    // The wheel's pointer goes the way the slider's handle goes for the same values.
                    const QPoint handle =
                        slider->HandleAt(step.a) - slider->HandleAt(wheel->sliderPosition());
                    // Just the sign of this is used. On an upright slider a larger value puts the
                    // handle higher, which makes y negative and sends the wheel's pointer up.
                    const int way = wheel->orientation() == Qt::Horizontal ? handle.x() : handle.y();
                    const int pixels = std::abs(step.a - wheel->sliderPosition()) / wheel->singleStep() *
                                       wheel->pixelsPerStep() * (way < 0 ? -1 : 1);
                    at += wheel->orientation() == Qt::Horizontal ? QPoint(pixels, 0) : QPoint(0, pixels);
                } else {
                    // Measured from sliderPosition(), not value(), since the two part during a
                    // drag without tracking. After a drag from 0 to 3 the value is still 0, yet
                    // the handle is at 3, and a drag to 7 must add just the distance from 3 to 7.
                    at += slider->HandleAt(step.a) - slider->HandleAt(slider->sliderPosition());
                }
                // A move has no button of its own, but the left one must be reported as held for
                // it to count as a drag. Dragging to the present value still sends a move, at an
                // unchanged point.
                SendMouse(target, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
                break;
            }
            case Step::Release: {
                const QPoint at = isWheel ? wheelPointer : sliderPointer;
                SendMouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
                break;
            }
        }
    }
};

// The name appears in a failure's trace, so it should tell one sequence from the others.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

// Each sequence starts from default sliders, so it must set the range and steps it relies on. "set
// values and ranges" shows the clamping: in 0 to 100, 140 becomes 100 and -3 becomes 0; the range
// 10 to 20 lifts the value to 10; 15 drops to 12 under 0 to 12; and the reversed range 20 to 10
// leaves 20 as the one legal value. It then takes the whole range of int, where a key press at the
// maximum must not overflow. The minimum is written as a subtraction because 2147483648 does not
// fit an int.
const Sequence kSequences[] = {
    {"keys",
     {{Step::SetRange, 0, 20},
      {Step::SetSteps, 1, 5},
      KeyStep(Qt::Key_Up),
      KeyStep(Qt::Key_Right),
      KeyStep(Qt::Key_Down),
      KeyStep(Qt::Key_Left),
      KeyStep(Qt::Key_Left),
      KeyStep(Qt::Key_PageUp),
      KeyStep(Qt::Key_PageUp),
      KeyStep(Qt::Key_PageDown),
      KeyStep(Qt::Key_End),
      KeyStep(Qt::Key_Up),
      KeyStep(Qt::Key_PageUp),
      KeyStep(Qt::Key_Home),
      KeyStep(Qt::Key_Down),
      KeyStep(Qt::Key_A),
      KeyStep(Qt::Key_Up, Qt::ShiftModifier)}},
    {"keys over a negative range with a wide step",
     {{Step::SetRange, -50, -10},
      {Step::SetSteps, 3, 7},
      KeyStep(Qt::Key_Up),
      KeyStep(Qt::Key_Up),
      KeyStep(Qt::Key_PageDown),
      KeyStep(Qt::Key_End),
      KeyStep(Qt::Key_Up),
      KeyStep(Qt::Key_PageDown),
      KeyStep(Qt::Key_Down)}},
    {"keys, inverted controls",
     {{Step::SetRange, 0, 10},
      {Step::SetInvertedControls, 1},
      {Step::SetValue, 5},
      KeyStep(Qt::Key_Up),
      KeyStep(Qt::Key_Left),
      KeyStep(Qt::Key_PageUp),
      KeyStep(Qt::Key_PageDown),
      KeyStep(Qt::Key_Home)}},
    {"keys, horizontal",
     {{Step::SetOrientation, Qt::Horizontal},
      {Step::SetRange, 0, 10},
      KeyStep(Qt::Key_Right),
      KeyStep(Qt::Key_Right),
      KeyStep(Qt::Key_Left),
      KeyStep(Qt::Key_Up)}},
    {"scroll notches",
     {{Step::SetRange, 0, 40},
      {Step::SetSteps, 2, 10},
      ScrollStep(120),
      ScrollStep(120),
      ScrollStep(-120),
      ScrollStep(60),
      ScrollStep(30),
      ScrollStep(30),
      ScrollStep(-30),
      ScrollStep(120, Qt::ControlModifier),
      ScrollStep(-120, Qt::ShiftModifier),
      ScrollStep(1200),
      ScrollStep(1200),
      ScrollStep(1200),
      ScrollStep(1200),
      ScrollStep(-2400)}},
    {"scroll past the ends, inverted controls, across",
     {{Step::SetRange, -5, 5},
      {Step::SetInvertedControls, 1},
      ScrollStep(120),
      ScrollStep(-120),
      ScrollStep(-120),
      ScrollStep(-120),
      ScrollStep(40),
      {Step::SetInvertedControls, 0},
      {Step::ScrollAcross, 120},
      {Step::ScrollAcross, -240}}},
    {"set values and ranges",
     {{Step::SetRange, 0, 100},
      {Step::SetValue, 40},
      {Step::SetValue, 140},
      {Step::SetValue, -3},
      {Step::SetRange, 10, 20},
      {Step::SetValue, 15},
      {Step::SetRange, 0, 12},
      {Step::SetRange, 20, 10},
      {Step::SetRange, -2147483647 - 1, 2147483647},
      {Step::SetValue, 2147483647},
      KeyStep(Qt::Key_Up),
      KeyStep(Qt::Key_PageDown),
      {Step::SetSliderPosition, -7}}},
    {"slider position without tracking",
     {{Step::SetRange, 0, 10},
      {Step::SetTracking, 0},
      {Step::SetSliderPosition, 4},
      {Step::SetTracking, 1},
      {Step::SetSliderPosition, 6},
      KeyStep(Qt::Key_Up)}},
    {"a drag",
     {{Step::SetRange, 0, 20},
      {Step::SetValue, 5},
      {Step::Press},
      {Step::DragTo, 6},
      {Step::DragTo, 9},
      {Step::DragTo, 9},
      {Step::DragTo, 2},
      {Step::DragTo, 0},
      {Step::Release},
      KeyStep(Qt::Key_Up)}},
    {"a drag without tracking",
     {{Step::SetRange, 0, 20},
      {Step::SetTracking, 0},
      {Step::Press},
      {Step::DragTo, 3},
      {Step::DragTo, 7},
      {Step::Release},
      {Step::Press},
      {Step::DragTo, 7},
      {Step::Release}}},
    {"a press on a wheel of one value, and with another button held",
     {{Step::SetRange, 3, 3},
      {Step::Press},
      {Step::DragTo, 3},
      {Step::Release},
      {Step::SetRange, 0, 3},
      {Step::PressHolding},
      {Step::DragTo, 2},
      {Step::Release}}},
    {"keys, horizontal, right to left",
     {{Step::SetOrientation, Qt::Horizontal},
      {Step::SetLayoutDirection, Qt::RightToLeft},
      {Step::SetRange, 0, 40},
      {Step::SetValue, 20},
      KeyStep(Qt::Key_Right),
      KeyStep(Qt::Key_Right),
      KeyStep(Qt::Key_Left),
      KeyStep(Qt::Key_Up),
      KeyStep(Qt::Key_Down),
      KeyStep(Qt::Key_Down)}},
    {"a drag, horizontal, right to left, then left to right",
     {{Step::SetOrientation, Qt::Horizontal},
      {Step::SetLayoutDirection, Qt::RightToLeft},
      {Step::SetRange, 0, 40},
      {Step::SetValue, 20},
      {Step::Press},
      {Step::DragTo, 17},
      {Step::DragTo, 25},
      {Step::Release},
      {Step::SetLayoutDirection, Qt::LeftToRight},
      {Step::Press},
      {Step::DragTo, 22},
      {Step::Release}}},
    {"a drag, horizontal, right to left, inverted appearance",
     {{Step::SetOrientation, Qt::Horizontal},
      {Step::SetLayoutDirection, Qt::RightToLeft},
      {Step::SetInvertedAppearance, 1},
      {Step::SetRange, 0, 40},
      {Step::SetValue, 20},
      {Step::Press},
      {Step::DragTo, 24},
      {Step::DragTo, 19},
      {Step::Release}}},
    {"a drag, vertical, right to left",
     {{Step::SetLayoutDirection, Qt::RightToLeft},
      {Step::SetRange, 0, 20},
      {Step::SetValue, 5},
      {Step::Press},
      {Step::DragTo, 9},
      {Step::DragTo, 3},
      {Step::Release}}},
    {"a drag with a wide single step",
     {{Step::SetRange, 0, 20},
      {Step::SetSteps, 4, 8},
      {Step::SetValue, 8},
      {Step::Press},
      {Step::DragTo, 12},
      {Step::DragTo, 4},
      {Step::Release}}},
};

TEST(ThumbWheelContract, SignalsMatchAQSlidersForTheSameInput) {
    for (const Sequence& sequence : kSequences) {
        SCOPED_TRACE(sequence.name);
        // New widgets for each sequence, so that no range, tracking mode or held button carries
        // over.
        Pair pair;
        for (const Step& step : sequence.steps) pair.Apply(step);
        EXPECT_EQ(pair.wheelLog.entries, pair.sliderLog.entries);
        // Two empty logs would be equal too, so this makes sure that the sequence raised
        // something.
        EXPECT_FALSE(pair.sliderLog.entries.isEmpty());
        EXPECT_EQ(pair.wheel->value(), pair.slider->value());
        // Checked apart from the value, because without tracking the position can move while the
        // value stays.
        EXPECT_EQ(pair.wheel->sliderPosition(), pair.slider->sliderPosition());
        EXPECT_EQ(pair.wheel->isSliderDown(), pair.slider->isSliderDown());
    }
}

TEST(ThumbWheelContract, DefaultsAreAQSlidersButVertical) {
    QSlider slider;
    QuorThumbWheel wheel;
    EXPECT_EQ(wheel.orientation(), Qt::Vertical);
    EXPECT_EQ(QuorThumbWheel(Qt::Horizontal).orientation(), Qt::Horizontal);
    EXPECT_EQ(wheel.minimum(), slider.minimum());
    EXPECT_EQ(wheel.maximum(), slider.maximum());
    EXPECT_EQ(wheel.singleStep(), slider.singleStep());
    EXPECT_EQ(wheel.pageStep(), slider.pageStep());
    EXPECT_EQ(wheel.hasTracking(), slider.hasTracking());
    EXPECT_EQ(wheel.focusPolicy(), slider.focusPolicy());
    // Compared with fixed sizes and not with the slider's hint, which depends on the style. A
    // horizontal wheel has the same hint with width and height swapped.
    EXPECT_EQ(wheel.sizeHint(), QSize(30, 120));
    EXPECT_EQ(QuorThumbWheel(Qt::Horizontal).sizeHint(), QSize(120, 30));
    EXPECT_EQ(wheel.sizePolicy(), QSlider(Qt::Vertical).sizePolicy());
    EXPECT_EQ(QuorThumbWheel(Qt::Horizontal).sizePolicy(), QSlider(Qt::Horizontal).sizePolicy());
    // Turning an existing wheel must give the same hint and size policy as building it horizontal,
    // so the slider is turned as well before the policies are compared.
    wheel.setOrientation(Qt::Horizontal);
    slider.setOrientation(Qt::Horizontal);
    EXPECT_EQ(wheel.sizeHint(), QSize(120, 30));
    EXPECT_EQ(wheel.sizePolicy(), slider.sizePolicy());
}

// Tab reaches the wheel from the widget before it, and a click gives it focus.
TEST(ThumbWheelContract, FocusByTabAndByClick) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QPushButton(QStringLiteral("before"));
    auto* wheel = new QuorThumbWheel;
    auto* after = new QPushButton(QStringLiteral("after"));
    // The widgets were made without a parent; adding them hands them to the window, which deletes
    // them. The order of adding also sets the Tab order that the test relies on.
    layout->addWidget(before);
    layout->addWidget(wheel);
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    // Without an active window the focus checks would mean nothing, so the test stops here if
    // activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClick(before, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(window.focusWidget(), wheel);
    // Takes focus away from the wheel first; otherwise the last check would pass even if the click
    // did nothing.
    after->setFocus(Qt::OtherFocusReason);
    // The middle of the wheel's 30 × 120 size hint, in the wheel's coordinates.
    QTest::mouseClick(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(15, 60));
    QApplication::processEvents();
    EXPECT_EQ(window.focusWidget(), wheel);
}

}  // namespace
