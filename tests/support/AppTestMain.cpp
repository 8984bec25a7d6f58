// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "platform/glue/Application.h"

using namespace ClassLib;

// Like the program: one application object, with its palette colours and its error report, for the
// whole run; without a display the offscreen platform stands in.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("catseye"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
