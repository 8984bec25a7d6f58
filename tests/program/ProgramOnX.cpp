// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "tests/program/ProgramOnX.h"

#include <QRegularExpression>
#include <stdexcept>
#include <string_view>

namespace {

// The whole numbers in the first line of `text` that matches `pattern`, from its capture groups.
QList<int> Numbers(const QByteArray& text, const QString& pattern) {
    const QRegularExpressionMatch match =
        QRegularExpression(pattern, QRegularExpression::MultilineOption).match(QString::fromLatin1(text));
    QList<int> numbers;
    for (int group = 1; group <= match.lastCapturedIndex(); ++group)
        numbers.append(match.captured(group).toInt());
    return numbers;
}

}  // namespace

ProgramOnX::ProgramOnX(const QString& path) {
    Launch(path, QStringLiteral("xcb"));
    // Both conditions, so a window left over from an earlier run can never be taken for this one.
    const QStringList search = {"search",        "--sync",
                                "--onlyvisible", "--all",
                                "--pid",         QString::number(ProgramId()),
                                "--name",        "^cats eye demonstrator$"};
    // xdotool reads every window's properties as it searches, and stops at an X error when a window
    // goes away meanwhile, as a window manager's and Qt's short-lived windows do while the program
    // starts; a new search no longer meets that window.
    QByteArray found;
    for (int attempt = 1;; ++attempt) {
        try {
            found = Run(QStringLiteral("xdotool"), search);
            break;
        } catch (const std::runtime_error& error) {
            // A search that hung for a minute has met no vanished window: nothing to try again.
            if (attempt == 10 || std::string_view(error.what()).ends_with("did not finish")) throw;
        }
    }
    window_ = QString::fromLatin1(found).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (window_.isEmpty()) throw std::runtime_error("the program's window did not appear");
}

void ProgramOnX::MovePointer(int x, int y) {
    Run(QStringLiteral("xdotool"),
        {"mousemove", "--window", window_, QString::number(x), QString::number(y)});
}

void ProgramOnX::PressButton() {
    Run(QStringLiteral("xdotool"), {"mousedown", "1"});
}

void ProgramOnX::ReleaseButton() {
    Run(QStringLiteral("xdotool"), {"mouseup", "1"});
}

void ProgramOnX::Click(int x, int y) {
    Run(QStringLiteral("xdotool"),
        {"mousemove", "--window", window_, QString::number(x), QString::number(y), "click", "1"});
}

// X reports the wheel's notches as the buttons 4 (up) and 5 (down).
void ProgramOnX::ScrollNotch(bool up) {
    Run(QStringLiteral("xdotool"), {"click", up ? "4" : "5"});
}

void ProgramOnX::FocusWindow() {
    Run(QStringLiteral("xdotool"), {"windowfocus", "--sync", window_});
}

void ProgramOnX::Key(const QString& name) {
    Run(QStringLiteral("xdotool"), {"key", name});
}

Picture ProgramOnX::Shot() {
    return Picture::FromXwd(Run(QStringLiteral("xwd"), {"-id", window_, "-silent"}));
}

QRect ProgramOnX::ClientArea() {
    const QByteArray info = Run(QStringLiteral("xwininfo"), {"-id", window_});
    const QList<int> x = Numbers(info, QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)$"));
    const QList<int> y = Numbers(info, QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)$"));
    const QList<int> width = Numbers(info, QStringLiteral("^\\s*Width:\\s+(\\d+)$"));
    const QList<int> height = Numbers(info, QStringLiteral("^\\s*Height:\\s+(\\d+)$"));
    if (x.size() != 1 || y.size() != 1 || width.size() != 1 || height.size() != 1)
        throw std::runtime_error("xwininfo gave no geometry: " + info.toStdString());
    return QRect(x[0], y[0], width[0], height[0]);
}

QMargins ProgramOnX::FrameMargins() {
    // Listed as left, right, top and bottom.
    const QList<int> extents = Numbers(Run(QStringLiteral("xprop"), {"-id", window_, "_NET_FRAME_EXTENTS"}),
                                       QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)$"));
    return extents.size() == 4 ? QMargins(extents[0], extents[2], extents[1], extents[3]) : QMargins();
}

bool ProgramOnX::FramesWindows() {
    return Run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
}
