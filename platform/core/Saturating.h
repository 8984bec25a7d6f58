// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <limits>

namespace ClassLib {

// Sums and products of 64-bit clocks, offsets and counts that would pass 64 bits are held at the
// nearest end instead: a wheel turned that far has nowhere further to go.
inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    if (b > 0 && a > kMost - b) return kMost;
    if (b < 0 && a < kLeast - b) return kLeast;
    return a + b;
}

inline std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
    if (b == std::numeric_limits<std::int64_t>::min())
        return a >= 0 ? std::numeric_limits<std::int64_t>::max() : a - b;
    return SaturatingAdd(a, -b);
}

inline std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    if (a == 0 || b == 0) return 0;
    const bool negative = (a < 0) != (b < 0);
    // Both magnitudes as unsigned, so that the least int64 has one too.
    const auto magnitude = [](std::int64_t v) {
        return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    };
    const std::uint64_t ma = magnitude(a);
    const std::uint64_t mb = magnitude(b);
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(kMost);
    if (ma > limit / mb) return negative ? kLeast : kMost;
    const std::uint64_t product = ma * mb;
    if (negative) return product == (std::uint64_t{1} << 63) ? kLeast : -static_cast<std::int64_t>(product);
    return static_cast<std::int64_t>(product);
}

}  // namespace ClassLib
