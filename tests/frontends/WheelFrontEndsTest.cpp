// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The three front ends set up alike and given the same input end in the same values and the same
// faces: the class-library wheel, QuorThumbWheel and the QML ThumbWheel, each driven through real
// Qt events on the offscreen platform, the flywheel and the spring by a clock the test turns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "controls/quorRotationBtn.h"
#include "controls/quorRotationBtn_p.h"
#include "tests/quick/QuickScene.h"
#include "tests/support/SendMouse.h"
#include "widget/quorthumbwheel.h"
#include "widget/quorthumbwheel_p.h"

// Reaches the item's clock, timer and model, as the widget's tests reach its private class.
struct QuorThumbWheelItemProbe {
    static void UseClock(QuorThumbWheelItem& wheel, const std::int64_t& now) {
        wheel.motion_.clock = [&now] { return now; };
        wheel.motion_.frameInterval = 0;
    }
    static bool Moving(const QuorThumbWheelItem& wheel) { return wheel.motion_.Running(); }
    static std::int64_t Face(const QuorThumbWheelItem& wheel) { return wheel.model_.FaceOffset(); }
};

namespace {

constexpr std::int64_t kMs = 1'000'000;

// Qt keeps a touch device registered for the whole run, so the front ends share one.
QPointingDevice* TouchScreen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

enum class Op { Range, Step, Pixels, Wrap, Mass, Spring, Value, Drag, Finger, Key, Notch, Scroll, Rest };

// One thing done to a wheel: a setter with its argument, a drag or a finger's moves along the axis
// (down positive, a move every 10 ms), a key, a notch's angle, a touchpad's pixels, or frames until
// the wheel comes to rest.
struct Action {
    Op op;
    double a = 0, b = 0;
    std::vector<int> moves = {};
};

Action Range(double from, double to) {
    return {Op::Range, from, to};
}
Action Set(Op op, double a) {
    return {op, a};
}
Action Drag(std::vector<int> moves) {
    return {Op::Drag, 0, 0, std::move(moves)};
}
Action Finger(std::vector<int> moves) {
    return {Op::Finger, 0, 0, std::move(moves)};
}
Action Key(Qt::Key key) {
    return {Op::Key, static_cast<double>(key)};
}
const Action kRest{Op::Rest};

// A front end driven through its own contract. Each answers whether it takes an action at all: the
// class-library wheel has no step size, wrapping, flywheel or spring, and QuorThumbWheel scrolls by
// notches alone, as QAbstractSlider does.
class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    virtual const char* Name() const = 0;
    virtual bool Takes(const Action&) const { return true; }
    virtual void Do(const Action& action) = 0;
    virtual double Value() const = 0;
    // The ribs' offset as the face shows it, which with the look alone makes the face's pixels.
    virtual std::int64_t Face() = 0;
    // Whether a released wheel's ribs come to rest on its value's step; the class-library wheel's
    // stay where the hand left them.
    virtual bool SettlesOnRelease() const { return true; }
    virtual bool Moving() const = 0;

    std::int64_t now = 4'000'000 * kMs;
};

// Drags and fingers on a widget, at its own coordinates.
void DragWidget(QWidget& target, const std::vector<int>& moves, std::int64_t& now) {
    QPoint at(15, 60);
    SendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    for (const int dy : moves) {
        now += 10 * kMs;
        SendMouse(target, QEvent::MouseMove, at += QPoint(0, dy), Qt::NoButton, Qt::LeftButton);
    }
    SendMouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// A second finger lands while the first touches and moves on after it lifts; only the first turns
// the wheel. The points are in the coordinates of `of`, or of the target window without it.
template <typename Target, typename Of>
void Touch(Target* target, Of* of, const std::vector<int>& moves, std::int64_t& now, QPoint origin = {}) {
    QPoint at = origin + QPoint(15, 60);
    const QPoint second = origin + QPoint(5, 5);
    const QPoint secondMoved = origin + QPoint(5, 100);
    QTest::touchEvent(target, TouchScreen()).press(0, at, of);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        now += 10 * kMs;
        at += QPoint(0, moves[i]);
        if (i == 1)
            QTest::touchEvent(target, TouchScreen()).move(0, at, of).press(1, second, of);
        else
            QTest::touchEvent(target, TouchScreen()).move(0, at, of);
    }
    QTest::touchEvent(target, TouchScreen()).release(0, at, of).move(1, secondMoved, of);
    QTest::touchEvent(target, TouchScreen()).release(1, secondMoved, of);
}

void ScrollOn(QObject& target, QPointF at, QPointF global, QPoint pixels, QPoint angle) {
    QWheelEvent event(at, global, pixels, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &event);
}

// The input both widget wheels take alike, from the same events.
void SendToWidget(QWidget& host, QWidget& wheel, const Action& action, std::int64_t& now) {
    switch (action.op) {
        case Op::Drag:
            DragWidget(wheel, action.moves, now);
            break;
        case Op::Finger:
            // Qt delivers touch to a shown window only.
            host.show();
            Touch(&host, &wheel, action.moves, now);
            break;
        case Op::Key:
            QTest::keyClick(&wheel, static_cast<Qt::Key>(action.a));
            break;
        case Op::Notch:
            ScrollOn(wheel, {15, 60}, wheel.mapToGlobal(QPointF(15, 60)), {},
                     {0, static_cast<int>(action.a)});
            break;
        default:
            break;
    }
}

class ClassLibraryWheel : public FrontEnd {
  public:
    ClassLibraryWheel() { wheel->setGeometry(0, 0, 30, 120); }
    const char* Name() const override { return "TQuorRotationBtn"; }
    bool Takes(const Action& action) const override {
        switch (action.op) {
            case Op::Range:
                return action.a == 0 && action.b <= 255;
            case Op::Step:
            case Op::Wrap:
            case Op::Mass:
            case Op::Spring:
            case Op::Rest:
                return false;
            default:
                return true;
        }
    }
    void Do(const Action& action) override {
        switch (action.op) {
            case Op::Range:
                wheel->setMaximum(static_cast<quint8>(action.b));
                break;
            case Op::Pixels:
                wheel->setPixelratio(static_cast<quint8>(action.a));
                break;
            case Op::Value:
                wheel->setPosition(static_cast<quint8>(action.a));
                break;
            case Op::Drag:
            case Op::Finger:
            case Op::Key:
            case Op::Notch:
                SendToWidget(host, *wheel, action, now);
                break;
            case Op::Scroll:
                ScrollOn(*wheel, {15, 60}, wheel->mapToGlobal(QPointF(15, 60)),
                         {0, static_cast<int>(action.a)}, {0, static_cast<int>(action.a)});
                break;
            default:
                break;
        }
    }
    double Value() const override { return wheel->position(); }
    bool SettlesOnRelease() const override { return false; }
    std::int64_t Face() override { return TQuorRotationBtnPrivate::Of(*wheel).FModel.FaceOffset(); }
    bool Moving() const override { return false; }

  private:
    QWidget host;
    TQuorRotationBtn* wheel = new TQuorRotationBtn(&host);
};

class SliderWheel : public FrontEnd {
  public:
    SliderWheel() {
        wheel->setGeometry(0, 0, 30, 120);
        QuorThumbWheelMotion& motion = QuorThumbWheelPrivate::Of(*wheel).freeMotion;
        motion.driver.clock = [this] { return now; };
        motion.driver.frameInterval = 0;
    }
    const char* Name() const override { return "QuorThumbWheel"; }
    bool Takes(const Action& action) const override { return action.op != Op::Scroll; }
    void Do(const Action& action) override {
        switch (action.op) {
            case Op::Range:
                wheel->setRange(static_cast<int>(action.a), static_cast<int>(action.b));
                break;
            case Op::Step:
                wheel->setSingleStep(static_cast<int>(action.a));
                break;
            case Op::Pixels:
                wheel->setPixelsPerStep(static_cast<int>(action.a));
                break;
            case Op::Wrap:
                wheel->setWrapping(action.a != 0);
                break;
            case Op::Mass:
                wheel->setMass(action.a);
                break;
            case Op::Spring:
                wheel->setSpringsBack(true);
                wheel->setRestValue(static_cast<int>(action.a));
                break;
            case Op::Value:
                wheel->setValue(static_cast<int>(action.a));
                break;
            case Op::Drag:
            case Op::Finger:
            case Op::Key:
            case Op::Notch:
                SendToWidget(host, *wheel, action, now);
                break;
            case Op::Rest:
                while (Moving()) {
                    now += 16 * kMs;
                    QApplication::processEvents();
                }
                break;
            default:
                break;
        }
        QApplication::processEvents();
    }
    double Value() const override { return wheel->value(); }
    std::int64_t Face() override {
        QuorThumbWheelPrivate& d = QuorThumbWheelPrivate::Of(*wheel);
        d.FitDirection();
        return d.model.FaceOffset();
    }
    bool Moving() const override { return QuorThumbWheelPrivate::Of(*wheel).freeMotion.Moving(); }

  private:
    QWidget host;
    QuorThumbWheel* wheel = new QuorThumbWheel(&host);
};

class QuickWheel : public FrontEnd {
  public:
    // Room around the wheel, so that the pointer stays on the window while it drags far.
    QuickWheel() : scene("wheelEnabled: true", {30, 120}, kMargin) {
        QuorThumbWheelItemProbe::UseClock(wheel, now);
    }
    const char* Name() const override { return "ThumbWheel"; }
    bool Takes(const Action&) const override { return true; }
    void Do(const Action& action) override {
        switch (action.op) {
            case Op::Range:
                wheel.setFrom(action.a);
                wheel.setTo(action.b);
                break;
            case Op::Step:
                wheel.setStepSize(action.a);
                break;
            case Op::Pixels:
                wheel.setPixelsPerStep(static_cast<int>(action.a));
                break;
            case Op::Wrap:
                wheel.setWrap(action.a != 0);
                break;
            case Op::Mass:
                wheel.setMass(action.a);
                break;
            case Op::Spring:
                wheel.setSpringsBack(true);
                wheel.setRestValue(action.a);
                break;
            case Op::Value:
                wheel.setValue(action.a);
                break;
            case Op::Drag:
                DragOnWindow(action.moves);
                break;
            case Op::Finger:
                Touch(&scene.window, static_cast<QWindow*>(nullptr), action.moves, now,
                      QPoint(kMargin, kMargin));
                break;
            case Op::Key: {
                // Straight to the item, which then needs no focus and shows no focus ring.
                QKeyEvent press(QEvent::KeyPress, static_cast<int>(action.a), Qt::NoModifier);
                QCoreApplication::sendEvent(&wheel, &press);
                break;
            }
            case Op::Notch:
                Scroll({}, {0, static_cast<int>(action.a)});
                break;
            case Op::Scroll:
                Scroll({0, static_cast<int>(action.a)}, {0, static_cast<int>(action.a)});
                break;
            case Op::Rest:
                while (Moving()) {
                    now += 16 * kMs;
                    QCoreApplication::processEvents();
                }
                break;
        }
        QCoreApplication::processEvents();
    }
    double Value() const override { return wheel.value(); }
    std::int64_t Face() override { return QuorThumbWheelItemProbe::Face(wheel); }
    bool Moving() const override { return QuorThumbWheelItemProbe::Moving(wheel); }

  private:
    static constexpr int kMargin = 400;

    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        at = wheel.mapToScene(at);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, scene.window.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene.window, &event);
    }
    void DragOnWindow(const std::vector<int>& moves) {
        QPointF at(15, 60);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        for (const int dy : moves) {
            now += 10 * kMs;
            Mouse(QEvent::MouseMove, at += QPointF(0, dy), Qt::LeftButton);
        }
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    void Scroll(QPoint pixels, QPoint angle) {
        const QPointF at = wheel.mapToScene({15, 60});
        ScrollOn(scene.window, at, scene.window.mapToGlobal(at), pixels, angle);
    }

    QuickScene scene;
    QuorThumbWheelItem& wheel = *scene.wheel;
};

struct Sequence {
    const char* name;
    std::vector<Action> actions;
    // The value every front end that takes the whole sequence ends at.
    double value;
};

void PrintTo(const Sequence& sequence, std::ostream* out) {
    *out << '"' << sequence.name << '"';
}

const Sequence kSequences[] = {
    {"a drag and back", {Range(0, 100), Set(Op::Pixels, 10), Drag({-4, -4, -4, -13}), Drag({30, -5})}, 0},
    {"the first finger alone", {Range(0, 100), Set(Op::Pixels, 10), Finger({-40, 10})}, 3},
    {"keys",
     {Range(0, 100), Set(Op::Value, 50), Key(Qt::Key_Up), Key(Qt::Key_PageUp), Key(Qt::Key_End),
      Key(Qt::Key_Down), Key(Qt::Key_PageDown), Key(Qt::Key_Left), Key(Qt::Key_Home), Key(Qt::Key_Right)},
     1},
    // A notch is three lines; what is left over past an end is dropped.
    {"notches",
     {Range(0, 100), Set(Op::Notch, 120), Set(Op::Notch, 60), Set(Op::Notch, 60), Set(Op::Notch, -120),
      Set(Op::Value, 100), Set(Op::Notch, 60), Set(Op::Notch, -60), Set(Op::Notch, -60)},
     97},
    {"touchpad pixels",
     {Range(0, 100), Set(Op::Pixels, 10), Set(Op::Scroll, 7), Set(Op::Scroll, 7), Set(Op::Scroll, 7),
      Set(Op::Scroll, -30), Set(Op::Scroll, 8)},
     0},
    // A new pixels per step rests the ribs on the value's step, so the drag starts from there.
    {"step size, then pixels per step",
     {Range(-20, 20), Set(Op::Value, 0), Set(Op::Step, 2), Set(Op::Pixels, 5), Drag({-17})},
     6},
    {"pixels per step, then step size",
     {Set(Op::Pixels, 5), Set(Op::Step, 2), Range(-20, 20), Set(Op::Value, 0), Drag({-17})},
     6},
    {"the range last", {Set(Op::Value, 7), Set(Op::Pixels, 3), Drag({-2}), Range(5, 8), Drag({-4})}, 8},
    {"pixels per step mid-way through a step",
     {Range(0, 40), Set(Op::Pixels, 10), Drag({-25}), Set(Op::Pixels, 4), Drag({-3}), Set(Op::Value, 9),
      Drag({-9})},
     11},
    {"wrapping",
     {Range(0, 3), Set(Op::Pixels, 5), Set(Op::Wrap, 1), Drag({-5, -5, -5, -5, -5, 15}), Key(Qt::Key_End),
      Key(Qt::Key_Up), Key(Qt::Key_Down), Set(Op::Notch, 120), Set(Op::Notch, -240)},
     0},
    {"a flywheel", {Range(0, 1000), Set(Op::Mass, 1), Drag(std::vector<int>(20, -10)), kRest}, 114},
    {"a flywheel held at an end",
     {Range(0, 100), Set(Op::Mass, 1), Set(Op::Value, 90), Drag(std::vector<int>(5, -10)), kRest},
     100},
    {"a wrapping flywheel",
     {Range(0, 100), Set(Op::Wrap, 1), Set(Op::Mass, 1), Set(Op::Value, 60), Drag(std::vector<int>(20, -10)),
      kRest},
     73},
    {"the spring",
     {Range(0, 100), Set(Op::Spring, 50), Set(Op::Value, 50), Drag({-100, -100}), kRest, Drag({100, 100}),
      kRest},
     50},
};

class WheelFrontEndsTest : public ::testing::TestWithParam<Sequence> {};

// After every action each front end that takes the sequence shows the same value as the first, and
// the same face as the first that lets go of the ribs as it does; at the end all are on the row's
// value.
TEST_P(WheelFrontEndsTest, EndInTheSameValueAndFace) {
    const Sequence& sequence = GetParam();
    std::vector<std::unique_ptr<FrontEnd>> wheels;
    wheels.push_back(std::make_unique<ClassLibraryWheel>());
    wheels.push_back(std::make_unique<SliderWheel>());
    wheels.push_back(std::make_unique<QuickWheel>());
    std::erase_if(wheels, [&](const auto& wheel) {
        for (const Action& action : sequence.actions)
            if (!wheel->Takes(action)) return true;
        return false;
    });
    ASSERT_GE(wheels.size(), 2U);
    for (std::size_t i = 0; i < sequence.actions.size(); ++i) {
        for (const auto& wheel : wheels) wheel->Do(sequence.actions[i]);
        for (const auto& wheel : wheels) {
            EXPECT_EQ(wheel->Value(), wheels[0]->Value())
                << wheel->Name() << " against " << wheels[0]->Name() << " after action " << i;
            const auto alike = std::find_if(wheels.begin(), wheels.end(), [&](const auto& other) {
                return other->SettlesOnRelease() == wheel->SettlesOnRelease();
            });
            EXPECT_EQ(wheel->Face(), (*alike)->Face())
                << wheel->Name() << " against " << (*alike)->Name() << " after action " << i;
        }
    }
    for (const auto& wheel : wheels) EXPECT_EQ(wheel->Value(), sequence.value) << wheel->Name();
}

INSTANTIATE_TEST_SUITE_P(Sequences, WheelFrontEndsTest, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& tested) {
                             std::string name = tested.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
