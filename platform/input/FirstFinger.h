// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QPointer>
#include <functional>
#include <optional>

#include "platform/input/PointerTravel.h"

class QTouchEvent;

namespace ClassLib {

class TWheelHand;

// The one finger that turns a control: the first that touches it, until it lifts or Qt cancels the
// touch. Other fingers are ignored meanwhile, and the control takes every touch event, which keeps
// Qt from making mouse events of it too, so each finger's travel is counted once.
class TFirstFinger {
  public:
    enum class Change { Down, Move, Up };
    // Called for each change of the first finger, in order, with its place; false when the control
    // is gone, which ends the walk through the event at once.
    using Follow = std::function<bool(Change change, QPoint at)>;

    // Walks the event's points; a new finger takes the control only when mayTakeControl says so.
    void Walk(QTouchEvent& event, const std::function<bool()>& mayTakeControl, const Follow& follow);
    // The first finger as the wheel's hand, which moves by its travel since its last place. The hand
    // may delete `control`, after which the rest of the event is left alone.
    void Walk(QTouchEvent& event, TWheelHand& hand, const QPointer<QObject>& control);
    bool Touching() const { return id_.has_value(); }
    // The finger no longer stands for anything, as when Qt took the touch away or the control was
    // disabled.
    void Forget() { id_.reset(); }

  private:
    std::optional<int> id_;
    TPointerTravel travel_;
};

}  // namespace ClassLib
