// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

#include "tests/program/Picture.h"

// The program started as a user starts it, on the display this process was given, and driven through
// that display only: real pointer and key input, and screenshots of its window. Each display server
// has its own tools behind the same commands (ProgramOnX, ProgramOnWayland). Ending the object ends
// the program.
class RunningProgram {
  public:
    // Starts the program on the Wayland compositor that WAYLAND_DISPLAY names, or else on the X
    // display that DISPLAY names, and waits until its window is mapped; throws std::runtime_error if
    // it does not appear within a minute.
    static std::unique_ptr<RunningProgram> Start(const QString& path);
    virtual ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Pointer commands, in the window's client coordinates. The display server has handled each one
    // before it returns; the program may still be catching up.
    virtual void MovePointer(int x, int y) = 0;
    virtual void PressButton() = 0;
    virtual void ReleaseButton() = 0;
    virtual void Click(int x, int y) = 0;
    // Turns the mouse wheel one notch, up or down, where the pointer is.
    virtual void ScrollNotch(bool up) = 0;

    // Gives the window the keyboard focus, as a click on its frame would; without a window manager
    // nothing else does.
    virtual void FocusWindow() = 0;
    // Presses and releases a key, named by its X keysym ("Tab", "Page_Up"), in the focused window.
    virtual void Key(const QString& name) = 0;

    // The whole client area as the screen shows it now.
    virtual Picture Shot() = 0;

    // Where the window's client area lies on the screen now.
    virtual QRect ClientArea() = 0;
    // The margins of the frame that the display server has put around the client area; none
    // without one.
    virtual QMargins FrameMargins() = 0;
    // Whether the display server puts frames around windows: on X, whether a window manager runs.
    virtual bool FramesWindows() = 0;
    // Whether the window is where the program puts it. X lets a program place its window; a Wayland
    // compositor places every window itself.
    virtual bool PlacesItsWindow() = 0;

  protected:
    RunningProgram() = default;
    // Starts the program with Qt's platform plugin `platform`, rather than the offscreen one this
    // test process draws its expected pictures with.
    void Launch(const QString& path, const QString& platform);
    qint64 ProgramId() const { return program_.processId(); }
    // Ends the program, if it still runs.
    void End();

    // Runs a tool to its end and gives its standard output; throws std::runtime_error if it fails.
    // Each tool is given long enough for a busy machine; only a hung one takes that long.
    static QByteArray Run(const QString& tool, const QStringList& arguments, int timeoutMs = 60000);

  private:
    QProcess program_;
};
