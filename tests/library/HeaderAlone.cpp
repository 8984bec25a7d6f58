// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Includes the wheels' headers and nothing else, as a program that uses the library does; the
// check of global names reads this unit.
#include <QuorThumbWheel>
#include <quorRotationBtn.h>
