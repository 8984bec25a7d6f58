// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// What a Windows program has defined by the time it includes the wheel's headers: <windows.h>'s
// function-like macros. The standard and Qt headers come first, as they would have been included
// before these macros or guarded against them.
#include <QObject>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <memory>

#define GetRValue(rgb) ((unsigned char)(rgb))
#define GetGValue(rgb) ((unsigned char)((rgb) >> 8))
#define GetBValue(rgb) ((unsigned char)((rgb) >> 16))
#define RGB(r, g, b)                                                                      \
    ((unsigned long)(((unsigned char)(r) | ((unsigned short)((unsigned char)(g)) << 8)) | \
                     (((unsigned long)(unsigned char)(b)) << 16)))
#define min(a, b) (((a) < (b)) ? (a) : (b))
#define max(a, b) (((a) > (b)) ? (a) : (b))
