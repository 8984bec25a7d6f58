// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/core/Spring.h"

#include <algorithm>

namespace ClassLib {

namespace {

constexpr int kOneBits = 20;
constexpr std::int64_t kOne = std::int64_t{1} << kOneBits;

// The share of the way still to go after `elapsed` of kDuration, (1 − t)³, as a fraction of kOne.
std::int64_t StillToGo(std::int64_t elapsed) {
    const std::int64_t left = (TSpring::kDuration - elapsed) * kOne / TSpring::kDuration;
    return (((left * left) >> kOneBits) * left) >> kOneBits;
}

}  // namespace

void TSpring::Release(std::int64_t now, std::int64_t from, std::int64_t to) {
    release_ = now;
    duration_ = kDuration;
    from_ = from;
    to_ = to;
}

void TSpring::Stop(std::int64_t now) {
    from_ = to_ = OffsetAt(now);
    duration_ = 0;
}

std::int64_t TSpring::OffsetAt(std::int64_t now) const {
    const std::int64_t elapsed = std::clamp<std::int64_t>(SaturatingSubtract(now, release_), 0, duration_);
    if (elapsed >= kDuration) return to_;
    // Rounded on the distance's size, so a return up and one down are mirror images. The size is
    // unsigned, so that offsets at both ends of 64 bits are as far apart as they are.
    const bool up = from_ < to_;
    const std::uint64_t size = up ? static_cast<std::uint64_t>(to_) - static_cast<std::uint64_t>(from_)
                                  : static_cast<std::uint64_t>(from_) - static_cast<std::uint64_t>(to_);
    // In two parts, exactly as size × share / kOne rounded, for any distance 64 bits can hold.
    const auto share = static_cast<std::uint64_t>(StillToGo(elapsed));
    const std::uint64_t left =
        (size >> kOneBits) * share + (((size & (kOne - 1)) * share + kOne / 2) >> kOneBits);
    // The offset lies between from and to, so it fits however far apart they are.
    const auto rest = static_cast<std::uint64_t>(to_);
    return static_cast<std::int64_t>(up ? rest - left : rest + left);
}

}  // namespace ClassLib
