// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// The wheel's keyboard and scroll input; both end in TurnTo, the rule a drag follows.
#include <algorithm>

#include "controls/quorRotationBtn.h"

using namespace ClassLib;

void TQuorRotationBtn::TurnToPosition(int target) {
    if (FDragging) return;
    const int held = std::clamp(target, 0, static_cast<int>(Fmaximum));
    if (held == Fposition) return;
    TurnTo(PixelsForPosition(static_cast<quint8>(held)));
}

// A key the wheel knows is taken even during a drag, when it does nothing, so it never reaches
// the window instead.
void TQuorRotationBtn::KeyDown(std::uint16_t& Key, TShiftState) {
    const std::optional<int> target = KeyTarget(Key, Fposition, Fmaximum);
    if (!target) return;
    Key = 0;
    TurnToPosition(*target);
}

// The wheel follows the fingers or the wheel under them, whatever way the desktop scrolls pages.
// What is left over at an end is dropped, so turning back moves the wheel at once.
bool TQuorRotationBtn::DoMouseWheel(TShiftState, const TScrollDelta& Delta) {
    if (FDragging) return true;
    const int direction = Delta.Inverted ? -1 : 1;
    if (Delta.Pixels != 0)
        TurnTo(FPixelPos + direction * Delta.Pixels);
    else if (const int steps = FScroll.Add(direction * Delta.Angle, Delta.LinesPerNotch); steps != 0)
        TurnToPosition(Fposition + steps);
    if ((Fposition >= Fmaximum && FScroll.Pending() > 0) || (Fposition == 0 && FScroll.Pending() < 0))
        FScroll.Drop();
    return true;
}

void TQuorRotationBtn::FocusChanged() {
    PaintButton();
}
