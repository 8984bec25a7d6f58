// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace ClassLib {

/**
 * A small set of flags, as the class library's set types are used: test, add and remove members.
 * @tparam Flag an enumeration whose values are single bits of one byte
 */
template <typename Flag>
class TFlagSet {
  public:
    /// The empty set.
    constexpr TFlagSet() = default;
    /// The set whose members are the bits of @p flags.
    constexpr TFlagSet(std::uint8_t flags) : flags_(flags) {}

    /// Whether @p flag is a member.
    constexpr bool Contains(Flag flag) const { return (flags_ & flag) != 0; }
    /// Adds @p flag.
    constexpr void Include(Flag flag) { flags_ |= flag; }
    /// Removes @p flag.
    constexpr void Exclude(Flag flag) { flags_ &= static_cast<std::uint8_t>(~flag); }
    /// The members as bits.
    constexpr std::uint8_t Flags() const { return flags_; }

  private:
    std::uint8_t flags_ = 0;
};

}  // namespace ClassLib
