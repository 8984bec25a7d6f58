// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

// Products of two or more pixel distances, each up to 2³² − 1, pass 64 bits. Where the compiler has
// a 128-bit integer type (GCC and Clang on 64-bit targets) the products use it; elsewhere, and in a
// build that asks for the portable arithmetic, our own standard C++ type gives the same results.
#if defined(__SIZEOF_INT128__) && !defined(QUOR_PORTABLE_ARITHMETIC)
namespace ClassLib {
__extension__ typedef __int128 TWideInt;
__extension__ typedef unsigned __int128 TWideUInt;
}  // namespace ClassLib
#else
#include "platform/pixels/PortableWideInt.h"
namespace ClassLib {
using TWideInt = TPortableWideInt;
using TWideUInt = TPortableWideUInt;
}  // namespace ClassLib
#endif
