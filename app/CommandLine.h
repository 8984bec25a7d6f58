// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <optional>

// Reads the program's arguments, from which Qt has already taken its own options (-platform,
// -display, …). Help and the version are printed on standard output, and the program ends there
// with status 0; a mistake prints a one-line error and the usage on standard error, and the result
// is the status to end with. Nothing is returned when the program is to start.
std::optional<int> AnswerCommandLine(const QStringList& arguments);
