// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "quoronchangerelay.h"

QuorOnChangeRelay* QuorOnChangeRelay::of(TQuorRotationBtn* wheel) {
    auto* relay = wheel->findChild<QuorOnChangeRelay*>(QString(), Qt::FindDirectChildrenOnly);
    return relay ? relay : new QuorOnChangeRelay(wheel);
}

// A handler may delete the wheel, and so the relay, while the relay raises the signal: nothing of
// the relay is touched after it.
QuorOnChangeRelay::QuorOnChangeRelay(TQuorRotationBtn* wheel) : QObject(wheel) {
    connect(wheel, &TQuorRotationBtn::onChange, this,
            [this](QObject* sender, quint8 position) { Q_EMIT onChange(sender, position); });
}
