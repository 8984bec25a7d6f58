#pragma once

class QGuiApplication;

// Tells Qt the program's name, version and desktop entry, which its command-line answers, the window
// system and the desktop's shell show.
void NameProgram(QGuiApplication& application);
