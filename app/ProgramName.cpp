// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "app/ProgramName.h"

#include <QGuiApplication>

void NameProgram(QGuiApplication& application) {
    application.setApplicationName(QStringLiteral("catseye"));
    application.setApplicationVersion(QStringLiteral(CATSEYE_VERSION));
    // Named after the desktop entry, the windows are shown with its icon.
    application.setDesktopFileName(QStringLiteral(CATSEYE_APP_ID));
}
