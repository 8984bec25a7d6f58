// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/input/FirstFinger.h"

#include <QTouchEvent>

#include "platform/input/WheelHand.h"

namespace ClassLib {

// A handler may delete the control, and this with it: after a follow that says so, nothing here is
// touched again, which is why the finger is forgotten before its Up is followed.
void TFirstFinger::Walk(QTouchEvent& event, const std::function<bool()>& mayTakeControl,
                        const Follow& follow) {
    event.accept();
    const bool cancel = event.type() == QEvent::TouchCancel;
    // A new touch sequence after one whose end never came starts afresh.
    if (event.type() == QEvent::TouchBegin) id_.reset();
    for (const QEventPoint& point : event.points()) {
        const QPoint at = point.position().toPoint();
        if (!id_) {
            if (point.state() != QEventPoint::Pressed || !mayTakeControl()) continue;
            id_ = point.id();
            if (!follow(Change::Down, at)) return;
        } else if (point.id() != *id_) {
            continue;
        } else if (point.state() == QEventPoint::Released || cancel) {
            id_.reset();
            if (!follow(Change::Up, at)) return;
        } else if (point.state() == QEventPoint::Updated) {
            if (!follow(Change::Move, at)) return;
        }
    }
    if (cancel && id_) {
        id_.reset();
        follow(Change::Up, QPoint());
    }
}

void TFirstFinger::Walk(QTouchEvent& event, TWheelHand& hand, const QPointer<QObject>& control) {
    Walk(
        event, [&hand] { return hand.MayTake(); },
        [this, &hand, &control](Change change, QPoint at) {
            switch (change) {
                case Change::Down:
                    travel_.Start(at);
                    hand.Take();
                    break;
                case Change::Move:
                    hand.SlideBy(travel_.MotionTo(at));
                    break;
                case Change::Up:
                    hand.LetGo();
                    break;
            }
            return !control.isNull();
        });
}

}  // namespace ClassLib
