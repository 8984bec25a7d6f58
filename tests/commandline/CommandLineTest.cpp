// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

struct TAnswer {
    bool crashed = false;
    int status = -1;
    QString out;
    QString err;
};

// Runs the program on the given platform, or with none chosen and no display to fall back on.
TAnswer Ask(const QStringList& arguments, const QString& platform = QStringLiteral("offscreen")) {
    static const QTemporaryDir runtime;  // Qt wants a private runtime folder, or warns on stderr
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Without a UTF-8 locale newer Qt notes on stderr that it chose one; a user's desktop sets one.
    for (const char* name : {"LANG", "LC_CTYPE", "LC_MESSAGES"}) environment.remove(name);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CATSEYE_PROGRAM), arguments);
    if (!program.waitForFinished(60'000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "catseye " << arguments.join(' ').toStdString() << " did not end";
    }
    return TAnswer{program.exitStatus() == QProcess::CrashExit, program.exitCode(),
                   QString::fromLocal8Bit(program.readAllStandardOutput()),
                   QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(CommandLine, HelpAnswersOnStandardOutputWithTheUsage) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const TAnswer answer = Ask({QString::fromLatin1(option)});
        EXPECT_FALSE(answer.crashed);
        EXPECT_EQ(answer.status, 0);
        EXPECT_TRUE(answer.out.startsWith(QStringLiteral("Usage: "))) << answer.out.toStdString();
        EXPECT_TRUE(answer.out.contains(QStringLiteral("cat's eye")));
        EXPECT_TRUE(answer.out.contains(QStringLiteral("--version")));
        EXPECT_TRUE(answer.err.isEmpty()) << answer.err.toStdString();
    }
}

TEST(CommandLine, HelpAllListsQtsOwnOptions) {
    const TAnswer answer = Ask({QStringLiteral("--help-all")});
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.out.contains(QStringLiteral("-platform"))) << answer.out.toStdString();
}

TEST(CommandLine, VersionIsTheProjectVersion) {
    for (const char* option : {"--version", "-v"}) {
        SCOPED_TRACE(option);
        const TAnswer answer = Ask({QString::fromLatin1(option)});
        EXPECT_FALSE(answer.crashed);
        EXPECT_EQ(answer.status, 0);
        EXPECT_EQ(answer.out.toStdString(), "catseye " CATSEYE_VERSION "\n");
        EXPECT_TRUE(answer.err.isEmpty()) << answer.err.toStdString();
    }
}

TEST(CommandLine, MistakeIsOneLineThenTheUsageOnStandardError) {
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{QStringLiteral("--bogus")}, "catseye: Unknown option 'bogus'."},
        {{QStringLiteral("-q")}, "catseye: Unknown option 'q'."},
        {{QStringLiteral("--version=2")}, "catseye: Unexpected value after '--version'."},
        {{QStringLiteral("picture.png")}, "catseye: Unexpected argument 'picture.png'."},
        // A mistake is reported even beside a request that would otherwise be answered.
        {{QStringLiteral("--help"), QStringLiteral("--bogus")}, "catseye: Unknown option 'bogus'."},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const TAnswer answer = Ask(arguments);
        EXPECT_FALSE(answer.crashed);
        EXPECT_NE(answer.status, 0);
        EXPECT_TRUE(answer.out.isEmpty()) << answer.out.toStdString();
        const QStringList lines = answer.err.split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 3) << answer.err.toStdString();
        EXPECT_EQ(lines[0].toStdString(), error);
        EXPECT_TRUE(lines[1].isEmpty());
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Usage: "))) << lines[2].toStdString();
    }
}

// With no platform chosen and no display the program could not start at all, so an answer shows
// that Qt took -platform for itself and the program's parser never saw it.
TEST(CommandLine, QtsOwnOptionsKeepWorking) {
    const TAnswer answer = Ask(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}, QString());
    EXPECT_FALSE(answer.crashed);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.out.toStdString(), "catseye " CATSEYE_VERSION "\n");
}

}  // namespace
