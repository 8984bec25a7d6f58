// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include "tests/program/Picture.h"

// The program started as a user starts it, on the X display this process was given, and driven
// through that display only: real pointer input from xdotool and screenshots of its window from xwd.
// Ending the object ends the program.
class RunningProgram {
  public:
    // Starts the program and waits until its window is mapped; throws std::runtime_error if it
    // does not appear within a minute.
    explicit RunningProgram(const QString& path);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Pointer commands, in the window's client coordinates. The X server has handled each one
    // before it returns; the program may still be catching up.
    void MovePointer(int x, int y);
    void PressButton();
    void ReleaseButton();
    void Click(int x, int y);
    // Turns the mouse wheel one notch where the pointer is: up (button 4) or down (button 5).
    void ScrollNotch(bool up);

    // Gives the window the keyboard focus, as a click on its frame would; without a window manager
    // nothing else does.
    void FocusWindow();
    // Presses and releases a key, named as X names it ("Tab", "Page_Up"), in the focused window.
    void Key(const QString& name);

    // The whole window as the screen shows it now.
    Picture Shot();

    // Where the window's client area lies on the screen now.
    QRect ClientArea();
    // The margins of the frame a window manager has put around the client area; none without one.
    QMargins FrameMargins();
    // Whether a window manager runs on the display.
    bool UnderWindowManager();

  private:
    // Each tool is given long enough for a busy machine; only a hung one takes that long.
    QByteArray Run(const QString& tool, const QStringList& arguments, int timeoutMs = 60000);

    QProcess program_;
    QString window_;
};
