# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# 64-bit ARM Linux: long double has 113 significand bits, and there is a 128-bit integer.
set(QUOR_CROSS_TRIPLE aarch64-linux-gnu)
set(QUOR_QEMU qemu-aarch64)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
