// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "tests/program/RunningProgram.h"

#include <QProcessEnvironment>
#include <stdexcept>

#include "tests/program/ProgramOnWayland.h"
#include "tests/program/ProgramOnX.h"

// Chooses between the two display drivers and holds what both rest on: one long-lived child
// process for the program, and a short-lived one for each tool. An empty WAYLAND_DISPLAY counts as
// unset and selects X. Launch starts the long-lived child, End stops it, and the destructor calls
// End so that the program does not outlive its object.
std::unique_ptr<RunningProgram> RunningProgram::Start(const QString& path) {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return std::make_unique<ProgramOnX>(path);
    return std::make_unique<ProgramOnWayland>(path);
}

RunningProgram::~RunningProgram() {
    End();
}

void RunningProgram::Launch(const QString& path, const QString& platform) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits the whole environment of this process; only the platform plugin is
    // replaced.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(path, {});
    if (!program_.waitForStarted()) throw std::runtime_error("cannot start " + path.toStdString());
}

void RunningProgram::End() {
    // Makes a second call, or one after the program has ended by itself, do nothing.
    if (program_.state() == QProcess::NotRunning) return;
    program_.terminate();
    if (!program_.waitForFinished(5000)) {
        program_.kill();
        program_.waitForFinished(5000);
    }
}

QByteArray RunningProgram::Run(const QString& tool, const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(tool, arguments);
    // Also false when the tool could not be started at all, so a missing tool ends here too.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        throw std::runtime_error(tool.toStdString() + " did not finish");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(tool.toStdString() + " " + arguments.join(' ').toStdString() + " failed");
    return process.readAllStandardOutput();
}
