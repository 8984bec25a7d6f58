// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <functional>
#include <optional>

class QTouchEvent;

namespace ClassLib {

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
    bool Touching() const { return id_.has_value(); }
    // The finger no longer stands for anything, as when Qt took the touch away or the control was
    // disabled.
    void Forget() { id_.reset(); }

  private:
    std::optional<int> id_;
};

}  // namespace ClassLib
