// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <quorRotationBtn.h>

// TQuorRotationBtn::onChange carries its position as a byte, which PyQt6 hands Python as a bytes
// object. The relay, a child of the wheel, raises the same signal with the position as an int, and
// is what Python reaches as the wheel's onChange.
class QuorOnChangeRelay : public QObject {
    Q_OBJECT

  public:
    // The wheel's relay, made on first use.
    static QuorOnChangeRelay* of(TQuorRotationBtn* wheel);

  Q_SIGNALS:
    void onChange(QObject* sender, int position);

  private:
    explicit QuorOnChangeRelay(TQuorRotationBtn* wheel);
};
