// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <memory>

#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Color.h"

namespace ClassLib {

// The part of the wheel's face that does not turn: the background and the bevel rings. It is
// composed again only when its size or look changes, and frames of equal looks share one bitmap;
// each paint starts from a copy of it.
class TWheelFrame {
  public:
    struct Look {
        int width = 0;
        int height = 0;
        TColor background = 0;
        TColor bevelTopLeft = 0;
        TColor bevelBottomRight = 0;
        int borderwidth = 0;
        bool operator==(const Look&) const = default;
    };

    const TBitmap& Drawn(const Look& look);

    // How many distinct frames the wheels of the process hold.
    static std::size_t SharedFrames();

  private:
    static void Compose(TBitmap& bitmap, const Look& look);

    Look look_;
    std::shared_ptr<const TBitmap> bitmap_;
};

}  // namespace ClassLib
