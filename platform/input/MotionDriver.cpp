// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/input/MotionDriver.h"

#include <QScreen>
#include <chrono>
#include <utility>

#include "platform/core/WheelModel.h"

namespace ClassLib {

// Stamps each act of the hand with the clock's time for the wheel model, and runs the timer whose
// timeouts call the frame callback. Press ends any motion still running before the new hold
// begins. Release starts the timer only when the model reports a motion, and it then repeats until
// stopped.
TMotionDriver::TMotionDriver(TWheelModel& model, std::function<void()> frame)
    : clock([] {
          return std::chrono::duration_cast<std::chrono::nanoseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      }),
      model_(model) {
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, std::move(frame));
}

void TMotionDriver::Press() {
    Stop();
    model_.Press(Now());
}

void TMotionDriver::Drag(std::int64_t pixels) {
    model_.Drag(Now(), pixels);
}

bool TMotionDriver::Release(const QScreen* screen, double mass, bool springsBack, double restValue,
                            double value) {
    if (model_.Release(Now(), mass, springsBack, restValue, value) == TWheelMotion::Kind::None) return false;
    // Without a screen the refresh rate is passed as 0.0.
    timer.start(frameInterval.value_or(TWheelMotion::FrameInterval(screen ? screen->refreshRate() : 0.0)));
    return true;
}

void TMotionDriver::Stop() {
    timer.stop();
    model_.Stop();
}

}  // namespace ClassLib
