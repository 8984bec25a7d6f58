// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QWidget>

#include "controls/quorRotationBtn.h"
#include "tests/program/Picture.h"
#include "tests/program/StoredLayout.h"

// An offscreen twin of the window's wheel, set up from the window's layout as the program sets its
// wheel up and handed the same presses, moves and releases, so its position and the ribs' place are
// the real wheel's; its face is drawn from them the plain way.
class WheelModel {
  public:
    WheelModel(const StoredLayout& layout, const QString& name);

    // The pointer in the wheel's own coordinates.
    void Press(QPoint at);
    void Move(QPoint at);
    void Release(QPoint at);
    void Key(Qt::Key key);
    // One notch of a mouse wheel over the wheel, up or down.
    void ScrollNotch(bool up);
    // The real wheel has the keyboard focus, or has lost it.
    void SetFocused(bool focused);

    TQuorRotationBtn& Wheel() { return *wheel_; }
    Picture Face();

  private:
    QWidget host_;
    TQuorRotationBtn* wheel_;
    Qt::MouseButtons held_ = Qt::NoButton;
};
