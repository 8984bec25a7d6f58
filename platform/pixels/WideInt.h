#pragma once

// Products of two or more pixel distances, each up to 2³² − 1, pass 64 bits. GCC and Clang offer
// 128-bit integers on every 64-bit target the pixels are built for.
__extension__ typedef __int128 TWideInt;
__extension__ typedef unsigned __int128 TWideUInt;
