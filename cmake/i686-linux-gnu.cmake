# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# 32-bit x86 Linux: the x87 long double, but no 128-bit integer.
set(QUOR_CROSS_TRIPLE i686-linux-gnu)
set(QUOR_QEMU qemu-i386)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
