#pragma once

#include <cstdint>

enum TComponentStateFlag : std::uint8_t {
    csDesigning = 1 << 0,
};

// What a host has said about a component; a designer sets csDesigning so controls stay passive.
class TComponentState {
  public:
    constexpr TComponentState() = default;
    constexpr TComponentState(std::uint8_t flags) : flags_(flags) {}

    constexpr bool Contains(TComponentStateFlag flag) const { return (flags_ & flag) != 0; }
    constexpr void Include(TComponentStateFlag flag) { flags_ |= flag; }
    constexpr void Exclude(TComponentStateFlag flag) { flags_ &= static_cast<std::uint8_t>(~flag); }

  private:
    std::uint8_t flags_ = 0;
};
