// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// The program takes no arguments of its own, so any that remain are a mistake.
QString MistakeIn(QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.parse(arguments)) return parser.errorText();
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return QStringLiteral("Unexpected argument '%1'.").arg(extra.first());
    return {};
}

}  // namespace

std::optional<int> AnswerCommandLine(const QStringList& arguments) {
    // The usual start names only the program, and has nothing to answer; building the parser for
    // it would page in about 64 KiB of Qt's command-line code that the window never uses.
    if (arguments.size() <= 1) return std::nullopt;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows a percentage as a cat's eye; turn the thumbwheel to set it."));
    parser.addHelpOption();
    parser.addVersionOption();

    if (const QString mistake = MistakeIn(parser, arguments); !mistake.isEmpty()) {
        const QString report = QStringLiteral("%1: %2\n\n%3")
                                   .arg(QCoreApplication::applicationName(), mistake, parser.helpText());
        std::fputs(report.toLocal8Bit().constData(), stderr);
        return EXIT_FAILURE;
    }
    // Qt's own answers to --help, --help-all and --version: each prints and ends the program.
    parser.process(arguments);
    return std::nullopt;
}
