// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

namespace ClassLib {

/// The error raised for a request the system cannot give the memory for, such as a bitmap whose
/// pixels do not fit; it reaches the application's error report as any other error does.
class EOutOfResources : public std::runtime_error {
  public:
    EOutOfResources() : std::runtime_error("Out of system resources") {}
};

}  // namespace ClassLib
