# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# Included by the toolchain files after they set QUOR_CROSS_TRIPLE and CMAKE_SYSTEM_PROCESSOR: builds
# with Debian's cross compiler for that triple, and runs what it builds (tests, and the test discovery
# after each build) under qemu-user with the cross libraries as the root of its files.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${QUOR_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${QUOR_CROSS_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${QUOR_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${QUOR_QEMU} -L /usr/${QUOR_CROSS_TRIPLE})
