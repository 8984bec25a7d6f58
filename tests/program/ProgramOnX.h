// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/program/RunningProgram.h"

// The program on the X display that DISPLAY names: real pointer and key input from xdotool, and
// screenshots of its window from xwd.
class ProgramOnX : public RunningProgram {
  public:
    explicit ProgramOnX(const QString& path);

    void MovePointer(int x, int y) override;
    void PressButton() override;
    void ReleaseButton() override;
    void Click(int x, int y) override;
    void ScrollNotch(bool up) override;
    void FocusWindow() override;
    void Key(const QString& name) override;
    Picture Shot() override;
    QRect ClientArea() override;
    QMargins FrameMargins() override;
    bool FramesWindows() override;
    bool PlacesItsWindow() override { return true; }

  private:
    QString window_;
};
