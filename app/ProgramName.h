// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

class QGuiApplication;

// Tells Qt the program's name, version and desktop entry, which its command-line answers, the window
// system and the desktop's shell show.
void NameProgram(QGuiApplication& application);
