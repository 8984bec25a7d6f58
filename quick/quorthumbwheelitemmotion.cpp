// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The flywheel's spin and the spring's return, shown frame by frame while the wheel turns by itself.
#include <QPointer>

#include "quick/quorthumbwheelitem.h"

using Kind = ClassLib::TWheelMotion::Kind;

// Qt has taken the hand off the wheel already, which may have let the flywheel take it on.
void QuorThumbWheelItem::HaltMotion() {
    motion_.Stop();
    Settle();
}

// The spin turns the wheel as a hand would, emitting moved(); the return sets the value as a
// program would. A handler may destroy the item; then nothing here is touched again.
void QuorThumbWheelItem::Frame() {
    const QPointer<QuorThumbWheelItem> alive(this);
    const std::int64_t now = motion_.Now();
    const bool atRest = model_.AtRest(now);
    if (model_.Moving() == Kind::Flywheel) {
        if (model_.Spin(now)) {
            update();
            ChangeValue(model_.ValueOfStep(model_.Travel().Step()), true);
            if (!alive) return;
        }
        if (!model_.AtRest(now)) return;
    } else if (model_.Moving() == Kind::Spring) {
        const double reached = model_.Return(now);
        update();
        ChangeValue(reached, false);
        if (!alive || !atRest) return;
    }
    motion_.Stop();
    Settle();
}
