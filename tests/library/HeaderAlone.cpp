// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Includes the wheel's header and nothing else, as a program that uses the library does; the
// check of global names reads this unit.
#include <quorRotationBtn.h>
