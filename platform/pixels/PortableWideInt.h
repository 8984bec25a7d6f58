// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

namespace ClassLib {

// 128-bit integers in standard C++, for compilers and targets that have no such type: unsigned
// arithmetic modulo 2¹²⁸, the signed kind in two's complement, each converting from and to the
// built-in integers as a 128-bit built-in type would.
class TPortableWideUInt {
  public:
    constexpr TPortableWideUInt() = default;
    // Implicit, as between built-in integers; a negative value wraps modulo 2¹²⁸.
    template <std::integral T>
    constexpr TPortableWideUInt(T value)
        : high_(value < 0 ? ~std::uint64_t{0} : 0), low_(static_cast<std::uint64_t>(value)) {}
    constexpr TPortableWideUInt(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    constexpr std::uint64_t High() const { return high_; }
    constexpr std::uint64_t Low() const { return low_; }
    // The low bits, as a built-in conversion to a narrower integer keeps them.
    template <std::integral T>
    constexpr explicit operator T() const {
        return static_cast<T>(low_);
    }
    // Whether it is non-zero, as for a built-in integer, the high bits too.
    constexpr explicit operator bool() const { return high_ != 0 || low_ != 0; }

    friend constexpr bool operator==(const TPortableWideUInt&, const TPortableWideUInt&) = default;
    friend constexpr std::strong_ordering operator<=>(const TPortableWideUInt& a,
                                                      const TPortableWideUInt& b) {
        return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
    }

    friend constexpr TPortableWideUInt operator+(const TPortableWideUInt& a, const TPortableWideUInt& b) {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr TPortableWideUInt operator-(const TPortableWideUInt& a, const TPortableWideUInt& b) {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
    }
    friend constexpr TPortableWideUInt operator-(const TPortableWideUInt& a) {
        return TPortableWideUInt{} - a;
    }
    friend constexpr TPortableWideUInt operator*(const TPortableWideUInt& a, const TPortableWideUInt& b) {
        const TPortableWideUInt lows = FullProduct(a.low_, b.low_);
        return {lows.high_ + a.high_ * b.low_ + a.low_ * b.high_, lows.low_};
    }
    // Division and remainder by zero are undefined, as for the built-in types.
    friend constexpr TPortableWideUInt operator/(const TPortableWideUInt& a, const TPortableWideUInt& b) {
        TPortableWideUInt remainder;
        return Divide(a, b, remainder);
    }
    friend constexpr TPortableWideUInt operator%(const TPortableWideUInt& a, const TPortableWideUInt& b) {
        TPortableWideUInt remainder;
        Divide(a, b, remainder);
        return remainder;
    }

    // The whole 128-bit product of two 64-bit numbers, from their 32-bit halves.
    static constexpr TPortableWideUInt FullProduct(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t kHalf = 0xFFFFFFFFu;
        const std::uint64_t lowLow = (a & kHalf) * (b & kHalf);
        const std::uint64_t highLow = (a >> 32) * (b & kHalf);
        const std::uint64_t lowHigh = (a & kHalf) * (b >> 32);
        const std::uint64_t highHigh = (a >> 32) * (b >> 32);
        // The middle column's sum has at most 34 bits, so it cannot overflow.
        const std::uint64_t middle = (lowLow >> 32) + (highLow & kHalf) + (lowHigh & kHalf);
        return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
                (middle << 32) | (lowLow & kHalf)};
    }

  private:
    // Numbers that fit 64 bits divide natively; the rest by binary long division, one quotient bit
    // per step. Wide products are rare in drawing, so the simple method is quick enough.
    static constexpr TPortableWideUInt Divide(const TPortableWideUInt& dividend,
                                              const TPortableWideUInt& divisor,
                                              TPortableWideUInt& remainder) {
        if (dividend.high_ == 0 && divisor.high_ == 0) {
            remainder = TPortableWideUInt{dividend.low_ % divisor.low_};
            return TPortableWideUInt{dividend.low_ / divisor.low_};
        }
        remainder = dividend;
        TPortableWideUInt quotient;
        for (int bit = dividend.BitWidth() - divisor.BitWidth(); bit >= 0; --bit) {
            const TPortableWideUInt part = divisor.ShiftedLeft(bit);
            if (remainder >= part) {
                remainder = remainder - part;
                quotient = quotient + TPortableWideUInt{1}.ShiftedLeft(bit);
            }
        }
        return quotient;
    }

    constexpr int BitWidth() const { return high_ != 0 ? 64 + std::bit_width(high_) : std::bit_width(low_); }
    constexpr TPortableWideUInt ShiftedLeft(int bits) const {
        if (bits == 0) return *this;
        if (bits >= 64) return {low_ << (bits - 64), 0};
        return {(high_ << bits) | (low_ >> (64 - bits)), low_ << bits};
    }

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

class TPortableWideInt {
  public:
    constexpr TPortableWideInt() = default;
    template <std::integral T>
    constexpr TPortableWideInt(T value) : bits_(value) {}
    constexpr explicit TPortableWideInt(TPortableWideUInt bits) : bits_(bits) {}

    constexpr TPortableWideUInt Bits() const { return bits_; }
    constexpr bool Negative() const { return bits_.High() >> 63 != 0; }
    template <std::integral T>
    constexpr explicit operator T() const {
        return static_cast<T>(bits_);
    }

    friend constexpr bool operator==(const TPortableWideInt&, const TPortableWideInt&) = default;
    friend constexpr std::strong_ordering operator<=>(const TPortableWideInt& a, const TPortableWideInt& b) {
        if (a.Negative() != b.Negative())
            return a.Negative() ? std::strong_ordering::less : std::strong_ordering::greater;
        return a.bits_ <=> b.bits_;
    }

    friend constexpr TPortableWideInt operator+(const TPortableWideInt& a, const TPortableWideInt& b) {
        return TPortableWideInt{a.bits_ + b.bits_};
    }
    friend constexpr TPortableWideInt operator-(const TPortableWideInt& a, const TPortableWideInt& b) {
        return TPortableWideInt{a.bits_ - b.bits_};
    }
    friend constexpr TPortableWideInt operator-(const TPortableWideInt& a) {
        return TPortableWideInt{-a.bits_};
    }
    friend constexpr TPortableWideInt operator*(const TPortableWideInt& a, const TPortableWideInt& b) {
        return TPortableWideInt{a.bits_ * b.bits_};
    }
    // The quotient is truncated towards zero and the remainder takes the dividend's sign.
    friend constexpr TPortableWideInt operator/(const TPortableWideInt& a, const TPortableWideInt& b) {
        const TPortableWideInt quotient{a.Magnitude() / b.Magnitude()};
        return a.Negative() != b.Negative() ? -quotient : quotient;
    }
    friend constexpr TPortableWideInt operator%(const TPortableWideInt& a, const TPortableWideInt& b) {
        const TPortableWideInt remainder{a.Magnitude() % b.Magnitude()};
        return a.Negative() ? -remainder : remainder;
    }

  private:
    constexpr TPortableWideUInt Magnitude() const { return Negative() ? -bits_ : bits_; }

    TPortableWideUInt bits_;
};

}  // namespace ClassLib
