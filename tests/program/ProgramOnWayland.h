// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "tests/program/RunningProgram.h"

// The program on the Wayland compositor that WAYLAND_DISPLAY names, sway (tools/with-sway): real
// pointer input from one virtual pointer of the compositor's virtual-pointer protocol, kept for the
// whole run (the program virtual_pointer), real keys from wtype's virtual keyboards, screenshots
// from grim, and the window's place from sway's tree (swaymsg).
class ProgramOnWayland : public RunningProgram {
  public:
    explicit ProgramOnWayland(const QString& path);
    ~ProgramOnWayland() override;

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
    bool PlacesItsWindow() override { return false; }

  private:
    // The program's window in sway's tree, or an empty object while it has none.
    QJsonObject Window();
    // Sends one command to the virtual pointer and waits until the compositor has handled it.
    void Pointer(const QString& command);
    // sway's answer to a question of the type ("get_tree", "get_inputs").
    static QJsonDocument Sway(const QString& type);
    // The kinds of the compositor's input devices ("pointer", "keyboard"), one for each device.
    static QStringList InputDevices();

    QProcess pointer_;
    QProcess keyboard_;
    // The compositor's layout of outputs, which absolute pointer motion spans.
    QRect layout_;
};
