// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cfloat>

// The drawing arithmetic forms its intermediate values with at least the x87 extended type's 64
// significand bits. Where long double has them (x86, and 113 bits on arm64 Linux) it is used
// directly; where it is the 64-bit double (32-bit ARM, Microsoft's compiler), and in a build that
// asks for it, a portable type takes its place and gives the same pixels.
#if defined(QUOR_PORTABLE_ARITHMETIC) || LDBL_MANT_DIG < 64
#define QUOR_EXTENDED_IS_PORTABLE 1
// Code whose results hang on the choice is declared in a namespace named after it, so that objects
// built either way never stand in for each other at link time and a program can hold both.
#define QUOR_ARITHMETIC_PATH PortablePath
#else
#define QUOR_EXTENDED_IS_PORTABLE 0
#define QUOR_ARITHMETIC_PATH NativePath
#endif
