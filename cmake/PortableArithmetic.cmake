# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# The drawing arithmetic takes its portable paths (our own 128-bit integers, extended precision from
# Boost.Multiprecision) where the compiler lacks a 128-bit integer or a 64-bit-significand long
# double; this option takes them everywhere, so that any machine can test them.
option(QUOR_PORTABLE_ARITHMETIC "Use the standard C++ paths of the drawing arithmetic on every target" OFF)
if(QUOR_PORTABLE_ARITHMETIC)
  add_compile_definitions(QUOR_PORTABLE_ARITHMETIC)
endif()

# Boost's headers are the same for every target, and a cross compiler searches only its target's
# folders, so they are made visible to it on their own, without the build machine's other headers.
find_path(QUOR_BOOST_INCLUDE_DIR boost/multiprecision/cpp_bin_float.hpp NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUOR_BOOST_INCLUDE_DIR)
  message(FATAL_ERROR "Boost.Multiprecision's headers are missing (Debian: libboost-dev)")
endif()
if(CMAKE_CROSSCOMPILING)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/boost-headers)
  file(CREATE_LINK ${QUOR_BOOST_INCLUDE_DIR}/boost ${CMAKE_BINARY_DIR}/boost-headers/boost SYMBOLIC)
  include_directories(SYSTEM ${CMAKE_BINARY_DIR}/boost-headers)
endif()
