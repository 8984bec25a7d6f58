// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Any int a program, a .ui file or QML gives the widget's and the item's bevel, rib and spacing
// draws a sound face in about the time a plain one takes, at whatever QT_SCALE_FACTOR CTest runs
// this program: a length past the widget's size draws what the widget's size does.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "tests/quick/QuickScene.h"
#include "widget/quorthumbwheel.h"

namespace {

// Ends the program when a paint has not come back long after any sound one would: a hang then
// fails the test instead of stalling the run.
class Watchdog {
  public:
    explicit Watchdog(const char* what)
        : thread_([this, what] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(30), [this] { return finished_; })) {
                  std::fprintf(stderr, "%s did not finish within 30 s\n", what);
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

struct Lengths {
    int border;
    int notch;
    int spacing;
};

struct Case {
    const char* name;
    Lengths absurd;
    // A look of lengths within the widget that must draw the very same pixels.
    Lengths plain;
};

// 30 × 120 logical pixels; arcs along 120 pixels stay below 190 surface units.
const Case kCases[] = {
    {"a bevel of INT_MAX", {INT_MAX, 5, 5}, {120, 5, 5}},
    {"a bevel of 2^30, past an int at ratio 2", {1 << 30, 5, 5}, {120, 5, 5}},
    {"a bevel of 10^7", {10'000'000, 5, 5}, {120, 5, 5}},
    {"ribs of INT_MAX one apart", {2, INT_MAX, 1}, {2, 1000, 1}},
    {"ribs of 2^30 spaced 2^30", {2, 1 << 30, 1 << 30}, {2, 1000, 1000}},
    {"a spacing of INT_MAX", {2, 5, INT_MAX}, {2, 5, 1000}},
};

QImage WidgetFace(const Lengths& look, bool byProperty) {
    QWidget host;
    auto* wheel = new QuorThumbWheel(&host);
    wheel->setRange(0, 100);
    wheel->setValue(3);
    if (byProperty) {
        // As a .ui file or Designer sets them.
        wheel->setProperty("borderWidth", look.border);
        wheel->setProperty("notchWidth", look.notch);
        wheel->setProperty("notchSpacing", look.spacing);
    } else {
        wheel->setBorderWidth(look.border);
        wheel->setNotchWidth(look.notch);
        wheel->setNotchSpacing(look.spacing);
    }
    wheel->setGeometry(0, 0, 30, 120);
    host.resize(30, 120);
    return wheel->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage ItemFace(const Lengths& look) {
    QuickScene scene(QByteArray("to: 100; value: 3; borderWidth: ") + QByteArray::number(look.border) +
                     "; notchWidth: " + QByteArray::number(look.notch) +
                     "; notchSpacing: " + QByteArray::number(look.spacing));
    scene.window.show();
    if (!QTest::qWaitForWindowExposed(&scene.window)) return {};
    return scene.window.grabWindow().convertToFormat(QImage::Format_RGB32);
}

TEST(PublishedLengthsTest, LengthsPastTheWidgetDrawWhatTheWidgetsSizeDraws) {
    for (const Case& c : kCases) {
        for (bool byProperty : {false, true}) {
            Watchdog watchdog(c.name);
            const QImage plain = WidgetFace(c.plain, byProperty);
            EXPECT_EQ(WidgetFace(c.absurd, byProperty), plain)
                << c.name << (byProperty ? " by setProperty" : "");
        }
        Watchdog watchdog(c.name);
        const QImage plain = ItemFace(c.plain);
        ASSERT_FALSE(plain.isNull()) << c.name;
        EXPECT_EQ(ItemFace(c.absurd), plain) << c.name << " in QML";
    }
}

TEST(PublishedLengthsTest, EveryLengthIsHeldToTheWidestAWidgetMayBe) {
    QuorThumbWheel wheel;
    QuickScene scene("");
    for (const auto& [given, held] : {std::pair{INT_MAX, 16777215},
                                      {16777216, 16777215},
                                      {16777215, 16777215},
                                      {7, 7},
                                      {0, 0},
                                      {-1, 0},
                                      {INT_MIN, 0}}) {
        wheel.setBorderWidth(given);
        wheel.setNotchWidth(given);
        wheel.setProperty("notchSpacing", given);
        EXPECT_EQ(wheel.borderWidth(), held) << given;
        EXPECT_EQ(wheel.notchWidth(), held) << given;
        EXPECT_EQ(wheel.notchSpacing(), held) << given;
        scene.wheel->setProperty("borderWidth", given);
        EXPECT_EQ(scene.wheel->borderWidth(), held) << given;
    }
    EXPECT_LT(wheel.sizeHint().height(), INT_MAX / 2);
}

// The laps a wrapping item counted at the end of a range of 2³² steps are forgotten when the range
// changes, so a face drawn at its turned offset after the range comes back is the face of its value.
TEST(PublishedLengthsTest, LapsDoNotSurviveARangeChange) {
    const QByteArray wheel = "wrap: true; to: 4294967296; pixelsPerStep: 1000";
    QuickScene scene(wheel + "; value: 4294967296");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window));
    // A wrap past the end counts a lap.
    scene.wheel->setProperty("value", 4294967296.0);
    scene.wheel->setProperty("to", 1.0);
    scene.wheel->setProperty("to", 4294967296.0);
    QCoreApplication::processEvents();
    const QImage turned = scene.window.grabWindow().convertToFormat(QImage::Format_RGB32);

    QuickScene fresh(wheel +
                     "; value: " + QByteArray::number(scene.wheel->property("value").toDouble(), 'f', 0));
    fresh.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh.window));
    EXPECT_EQ(turned, fresh.window.grabWindow().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
