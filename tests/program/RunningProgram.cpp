#include "tests/program/RunningProgram.h"

#include <QProcessEnvironment>
#include <stdexcept>

RunningProgram::RunningProgram(const QString& path) {
    // This test process draws its expected pictures offscreen; the program must use the display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(path, {});
    if (!program_.waitForStarted()) throw std::runtime_error("cannot start " + path.toStdString());

    // Both conditions, so a window left over from an earlier run can never be taken for this one.
    const QByteArray found = Run(QStringLiteral("xdotool"),
                                 {"search", "--sync", "--onlyvisible", "--all", "--pid",
                                  QString::number(program_.processId()), "--name", "^cats eye demonstrator$"},
                                 20000);
    window_ = QString::fromLatin1(found).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (window_.isEmpty()) throw std::runtime_error("the program's window did not appear");
}

RunningProgram::~RunningProgram() {
    program_.terminate();
    if (!program_.waitForFinished(5000)) {
        program_.kill();
        program_.waitForFinished(5000);
    }
}

void RunningProgram::MovePointer(int x, int y) {
    Run(QStringLiteral("xdotool"),
        {"mousemove", "--window", window_, QString::number(x), QString::number(y)});
}

void RunningProgram::PressButton() {
    Run(QStringLiteral("xdotool"), {"mousedown", "1"});
}

void RunningProgram::ReleaseButton() {
    Run(QStringLiteral("xdotool"), {"mouseup", "1"});
}

void RunningProgram::Click(int x, int y) {
    Run(QStringLiteral("xdotool"),
        {"mousemove", "--window", window_, QString::number(x), QString::number(y), "click", "1"});
}

void RunningProgram::ScrollNotch(bool up) {
    Run(QStringLiteral("xdotool"), {"click", up ? "4" : "5"});
}

void RunningProgram::FocusWindow() {
    Run(QStringLiteral("xdotool"), {"windowfocus", "--sync", window_});
}

void RunningProgram::Key(const QString& name) {
    Run(QStringLiteral("xdotool"), {"key", name});
}

Picture RunningProgram::Shot() {
    return Picture::FromXwd(Run(QStringLiteral("xwd"), {"-id", window_, "-silent"}));
}

QByteArray RunningProgram::Run(const QString& tool, const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(tool, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        throw std::runtime_error(tool.toStdString() + " did not finish");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(tool.toStdString() + " " + arguments.join(' ').toStdString() + " failed");
    return process.readAllStandardOutput();
}
