// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>

namespace ClassLib {

// Where the pointer or finger that holds a control last was, so that each move turns the control
// by the travel since the one before, in whole pixels.
class TPointerTravel {
  public:
    void Start(QPoint at) { last_ = at; }
    // The motion from the last place to `at`, which becomes the last place.
    QPoint MotionTo(QPoint at) {
        const QPoint motion = at - last_;
        last_ = at;
        return motion;
    }

  private:
    QPoint last_;
};

}  // namespace ClassLib
