// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "tests/program/ProgramOnWayland.h"

#include <QImage>
#include <QJsonArray>
#include <QThread>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

constexpr auto kPatience = std::chrono::seconds(60);

// Waits until the condition holds; throws std::runtime_error saying what did not happen if the time,
// far more than a busy machine needs, runs out first.
void WaitUntil(const std::function<bool()>& condition, const std::string& what) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(what + " within a minute");
        QThread::msleep(20);
    }
}

// The next line the process writes, without its end; throws std::runtime_error if none comes.
QByteArray ReadLine(QProcess& process) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!process.canReadLine()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !process.waitForReadyRead(static_cast<int>(left.count()))) {
            if (process.canReadLine()) break;
            throw std::runtime_error(process.program().toStdString() + " gave no answer");
        }
    }
    return process.readLine().trimmed();
}

QRect RectOf(const QJsonValue& rect) {
    return QRect(rect[QLatin1String("x")].toInt(), rect[QLatin1String("y")].toInt(),
                 rect[QLatin1String("width")].toInt(), rect[QLatin1String("height")].toInt());
}

// The node under `node` in sway's tree that holds the process's window, or an empty object.
QJsonObject WindowOf(const QJsonObject& node, qint64 process) {
    if (node[QLatin1String("pid")].toInteger() == process) return node;
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node[QLatin1String(children)].toArray())
            if (QJsonObject found = WindowOf(child.toObject(), process); !found.isEmpty()) return found;
    return {};
}

}  // namespace

ProgramOnWayland::ProgramOnWayland(const QString& path) {
    // A client asks the seat for its pointer and keyboard when the seat announces them, and events
    // from a device the seat gains later are lost until the client has caught up. So both devices
    // exist before the program starts and last until it has ended. wtype adds a keyboard of its own
    // for each key and takes it away after; this one, kept, stops the seat's keyboard from coming and
    // going between keys.
    pointer_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pointer_.start(QStringLiteral(CATSEYE_VIRTUAL_POINTER), {});
    if (ReadLine(pointer_) != "ready") throw std::runtime_error("the virtual pointer did not start");
    keyboard_.setProcessChannelMode(QProcess::ForwardedChannels);
    keyboard_.start(QStringLiteral("wtype"), {"-s", "86400000"});
    if (!keyboard_.waitForStarted()) throw std::runtime_error("cannot start wtype");
    WaitUntil(
        [] {
            const QStringList devices = InputDevices();
            return devices.contains(QLatin1String("pointer")) && devices.contains(QLatin1String("keyboard"));
        },
        "the seat got no pointer and keyboard");
    layout_ = RectOf(Sway(QStringLiteral("get_tree"))[QLatin1String("rect")]);

    Launch(path, QStringLiteral("wayland"));
    WaitUntil(
        [this] {
            const QJsonObject window = Window();
            return window[QLatin1String("name")].toString() == QLatin1String("cats eye demonstrator") &&
                   window[QLatin1String("visible")].toBool();
        },
        "the program's window did not appear");
}

ProgramOnWayland::~ProgramOnWayland() {
    End();
    pointer_.closeWriteChannel();
    if (!pointer_.waitForFinished(5000)) pointer_.kill();
    keyboard_.terminate();
    keyboard_.waitForFinished(5000);
    // The compositor takes a device away only once it has seen its client go; the next run must
    // find the seat as the compositor started, with no devices.
    try {
        WaitUntil([] { return InputDevices().isEmpty(); }, "the virtual devices were not removed");
    } catch (const std::exception&) {
    }
}

void ProgramOnWayland::MovePointer(int x, int y) {
    const QPoint to = ClientArea().topLeft() + QPoint(x, y) - layout_.topLeft();
    Pointer(QStringLiteral("move %1 %2 %3 %4")
                .arg(to.x())
                .arg(to.y())
                .arg(layout_.width())
                .arg(layout_.height()));
}

void ProgramOnWayland::PressButton() {
    Pointer(QStringLiteral("press"));
}

void ProgramOnWayland::ReleaseButton() {
    Pointer(QStringLiteral("release"));
}

void ProgramOnWayland::Click(int x, int y) {
    MovePointer(x, y);
    PressButton();
    ReleaseButton();
}

// Wayland's axis runs down the screen, so a notch up is a step back.
void ProgramOnWayland::ScrollNotch(bool up) {
    Pointer(up ? QStringLiteral("scroll -1") : QStringLiteral("scroll 1"));
}

void ProgramOnWayland::FocusWindow() {
    Run(QStringLiteral("swaymsg"), {QStringLiteral("[pid=%1] focus").arg(ProgramId())});
}

void ProgramOnWayland::Key(const QString& name) {
    Run(QStringLiteral("wtype"), {"-k", name});
}

Picture ProgramOnWayland::Shot() {
    const QRect area = ClientArea();
    const QString geometry =
        QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    const QImage shot =
        QImage::fromData(Run(QStringLiteral("grim"), {"-t", "ppm", "-g", geometry, "-"}), "PPM");
    if (shot.size() != area.size()) throw std::runtime_error("grim gave no picture of the window");
    return Picture::Of(shot);
}

// sway gives a window's whole place, with its frame, and where the window lies inside it.
QRect ProgramOnWayland::ClientArea() {
    const QJsonObject window = Window();
    if (window.isEmpty()) throw std::runtime_error("the program has no window");
    const QRect inside = RectOf(window[QLatin1String("window_rect")]);
    return inside.translated(RectOf(window[QLatin1String("rect")]).topLeft());
}

QMargins ProgramOnWayland::FrameMargins() {
    const QJsonObject window = Window();
    const QRect place = RectOf(window[QLatin1String("rect")]);
    const QRect inside = RectOf(window[QLatin1String("window_rect")]);
    // A title bar lies above the place sway gives.
    const int title = RectOf(window[QLatin1String("deco_rect")]).height();
    return QMargins(inside.left(), inside.top() + title, place.width() - inside.right() - 1,
                    place.height() - inside.bottom() - 1);
}

bool ProgramOnWayland::FramesWindows() {
    return Window()[QLatin1String("border")].toString() != QLatin1String("none");
}

QJsonObject ProgramOnWayland::Window() {
    return WindowOf(Sway(QStringLiteral("get_tree")).object(), ProgramId());
}

void ProgramOnWayland::Pointer(const QString& command) {
    pointer_.write(command.toLatin1() + '\n');
    if (ReadLine(pointer_) != "done")
        throw std::runtime_error("the virtual pointer failed: " + command.toStdString());
}

QJsonDocument ProgramOnWayland::Sway(const QString& type) {
    QJsonParseError error{};
    const QByteArray reply = Run(QStringLiteral("swaymsg"), {"-r", "-t", type});
    const QJsonDocument answer = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("swaymsg gave no answer to " + type.toStdString());
    return answer;
}

QStringList ProgramOnWayland::InputDevices() {
    QStringList kinds;
    for (const QJsonValue device : Sway(QStringLiteral("get_inputs")).array())
        kinds.append(device[QLatin1String("type")].toString());
    return kinds;
}
