// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "platform/core/Saturating.h"

namespace ClassLib {

// A wheel that returns to its rest position when let go, as a pitch-bend wheel does: from where it
// was released to the rest offset in kDuration, fast at first and settling gently (cubic ease-out),
// never passing the rest offset. Times are the caller's clock in nanoseconds; offsets are pixels.
class TSpring {
  public:
    static constexpr std::int64_t kDuration = 200'000'000;  // 200 ms

    // Starts the return from `from` to `to` at `now`.
    void Release(std::int64_t now, std::int64_t from, std::int64_t to);
    // Leaves the wheel where it is at `now`, as a new press does.
    void Stop(std::int64_t now);

    // The offset to show at `now`: `from` at the release, `to` from kDuration on.
    std::int64_t OffsetAt(std::int64_t now) const;
    bool AtRest(std::int64_t now) const { return SaturatingSubtract(now, release_) >= duration_; }

  private:
    std::int64_t release_ = 0;
    std::int64_t duration_ = 0;
    std::int64_t from_ = 0, to_ = 0;
};

}  // namespace ClassLib
