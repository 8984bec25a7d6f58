// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>

namespace ClassLib {

// What a hand does to a wheel, whether it is the mouse's left button or the first finger: it takes
// the wheel, moves along it and lets go.
class TWheelHand {
  public:
    // Whether a hand may take the wheel now.
    virtual bool MayTake() const = 0;
    virtual void Take() = 0;
    // The hand has moved by `motion` in the wheel's pixels since it took the wheel or last moved.
    virtual void SlideBy(QPoint motion) = 0;
    virtual void LetGo() = 0;

  protected:
    ~TWheelHand() = default;
};

}  // namespace ClassLib
