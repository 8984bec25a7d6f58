// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace ClassLib {

// A small set of flags, as the class library's set types are used: test, add and remove members.
template <typename Flag>
class TFlagSet {
  public:
    constexpr TFlagSet() = default;
    constexpr TFlagSet(std::uint8_t flags) : flags_(flags) {}

    constexpr bool Contains(Flag flag) const { return (flags_ & flag) != 0; }
    constexpr void Include(Flag flag) { flags_ |= flag; }
    constexpr void Exclude(Flag flag) { flags_ &= static_cast<std::uint8_t>(~flag); }
    constexpr std::uint8_t Flags() const { return flags_; }

  private:
    std::uint8_t flags_ = 0;
};

}  // namespace ClassLib
