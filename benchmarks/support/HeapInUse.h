// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>

// The bytes of heap the program's allocations hold now, the large ones malloc maps on their own
// included, as the C library counts them.
std::size_t HeapInUse();
