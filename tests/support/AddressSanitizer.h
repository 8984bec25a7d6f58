// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

// CATSEYE_ADDRESS_SANITIZER is defined in a build under AddressSanitizer, whose allocator ends the
// program where an allocation fails, holds freed blocks back, and is not the one the C library
// counts: tests of what the heap holds, or of a refused allocation, cannot run there. GCC says so
// by a macro, Clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define CATSEYE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CATSEYE_ADDRESS_SANITIZER 1
#endif
#endif
