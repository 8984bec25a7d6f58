// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "app/CommandLine.h"
#include "app/ProgramName.h"
#include "app/Unit1.h"
#include "platform/glue/Application.h"

using namespace ClassLib;

// Names the program before answering its arguments, because the help and error texts use that
// name, and creates the window only when no exit status comes back.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    NameProgram(application);
    if (const std::optional<int> status = AnswerCommandLine(application.arguments())) return *status;
    Application->CreateForm(Form1);
    return Application->Run();
}
