// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/input/MotionFrames.h"

#include <QScreen>
#include <chrono>
#include <utility>

#include "platform/core/WheelMotion.h"

namespace ClassLib {

// Pairs a replaceable clock with a repeating timer whose timeouts call the given frame callback,
// from Start until Stop.
TMotionFrames::TMotionFrames(std::function<void()> frame)
    : clock([] {
          return std::chrono::duration_cast<std::chrono::nanoseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      }) {
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, std::move(frame));
}

void TMotionFrames::Start(const QScreen* screen) {
    // A set frameInterval wins over the screen's rate; starting a running timer restarts it with
    // the new interval.
    timer.start(frameInterval.value_or(TWheelMotion::FrameInterval(screen ? screen->refreshRate() : 0.0)));
}

}  // namespace ClassLib
