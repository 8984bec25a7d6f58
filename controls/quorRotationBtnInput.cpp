// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The wheel's keyboard and scroll input; both end in FollowTravel, the rule a drag follows.
#include <QPointer>
#include <algorithm>

#include "controls/quorRotationBtn_p.h"

using namespace ClassLib;

void TQuorRotationBtnPrivate::TurnToPosition(int target) {
    if (FDragging) return;
    const int held = std::clamp(target, 0, static_cast<int>(Fmaximum));
    if (held == Fposition) return;
    FModel.TurnToStep(held);
    FollowTravel();
}

// A key the wheel knows is taken even during a drag, when it does nothing, so it never reaches
// the window instead.
void TQuorRotationBtn::KeyDown(std::uint16_t& Key, TShiftState) {
    const std::optional<TWheelKey> key = WheelKeyOf(Key, d->FModel);
    if (!key) return;
    Key = 0;
    // A page is a tenth of the range rounded down, at least one position.
    const int page = std::max(1, d->Fmaximum / 10);
    d->TurnToPosition(static_cast<int>(TWheelModel::KeyTarget(*key, d->Fposition, d->Fmaximum, page)));
}

// The wheel follows the fingers or the wheel under them, whatever way the desktop scrolls pages.
// What is left over at an end is dropped, so turning back moves the wheel at once.
bool TQuorRotationBtn::DoMouseWheel(TShiftState, const TScrollDelta& Delta) {
    if (d->FDragging) return true;
    const QPointer<TQuorRotationBtn> alive(this);
    const int direction = Delta.Inverted ? -1 : 1;
    if (Delta.Pixels != 0)
        d->TurnBy(direction * Delta.Pixels);
    else if (const int steps = d->FModel.ScrollSteps(direction * Delta.Angle, Delta.LinesPerNotch);
             steps != 0)
        d->TurnToPosition(d->Fposition + steps);
    if (!alive) return true;
    d->FModel.DropScrollAtEnd();
    return true;
}

void TQuorRotationBtn::FocusChanged() {
    PaintButton();
}
