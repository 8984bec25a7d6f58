# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# 32-bit ARM Linux, hard-float: long double is the 64-bit double, and there is no 128-bit integer.
set(QUOR_CROSS_TRIPLE arm-linux-gnueabihf)
set(QUOR_QEMU qemu-arm)
set(CMAKE_SYSTEM_PROCESSOR arm)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
