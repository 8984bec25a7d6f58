#pragma once

#include <cstdint>

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateFlag : std::uint8_t {
    ssShift = 1 << 0,
    ssAlt = 1 << 1,
    ssCtrl = 1 << 2,
    ssLeft = 1 << 3,
    ssRight = 1 << 4,
    ssMiddle = 1 << 5,
};

// The modifier keys and mouse buttons held when an input event happened.
class TShiftState {
  public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::uint8_t flags) : flags_(flags) {}

    constexpr bool Contains(TShiftStateFlag flag) const { return (flags_ & flag) != 0; }
    constexpr bool HoldsMouseButton() const { return (flags_ & (ssLeft | ssRight | ssMiddle)) != 0; }
    constexpr std::uint8_t Flags() const { return flags_; }

  private:
    std::uint8_t flags_ = 0;
};
