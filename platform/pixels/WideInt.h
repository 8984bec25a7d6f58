// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

namespace ClassLib {

// Products of two or more pixel distances, each up to 2³² − 1, pass 64 bits. GCC and Clang offer
// 128-bit integers on every 64-bit target, x86-64 and arm64 alike.
#if !defined(__SIZEOF_INT128__)
#error "the pixel arithmetic needs a 128-bit integer type"
#endif
__extension__ typedef __int128 TWideInt;
__extension__ typedef unsigned __int128 TWideUInt;

}  // namespace ClassLib
