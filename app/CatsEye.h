// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <memory>

#include "platform/pixels/ArithmeticPath.h"

namespace ClassLib {
class TCanvas;
}

// The cat's eye for percentage p, painted over whatever the canvas holds: a disc of radius
// imageWidth / 2 centred on (r, r), red in a sector of p % of the circle centred on straight down and
// white elsewhere, then a black outline inscribed in the image. Rows are painted bottom first as
// horizontal runs that never leave their chord of the disc; pixels that no run and not the outline
// reach keep their content. Any image size is drawn; rows that miss the disc get nothing.
//
// A whole drawing with a one-pixel pen writes each row's runs and its piece of the outline at once,
// and reports the image's box to the canvas as one change.
inline namespace QUOR_ARITHMETIC_PATH {

// Paints the eye on one image again and again, as the window does. It keeps the arithmetic of the
// percentages and the size it has drawn, and the last eye it drew with the bitmap's version just
// after: while the bitmap still holds that eye, the next one paints only the pixels whose colour
// changes, which come out as a whole drawing would leave them.
class TCatsEyePainter {
  public:
    TCatsEyePainter();
    ~TCatsEyePainter();
    TCatsEyePainter(const TCatsEyePainter&) = delete;
    TCatsEyePainter& operator=(const TCatsEyePainter&) = delete;

    void Draw(ClassLib::TCanvas& canvas, int imageWidth, int imageHeight, std::uint8_t p);

  private:
    struct TKept;
    std::unique_ptr<TKept> kept_;
};

// The eye drawn whole as separate runs, each a line of the canvas, and then the outline as its
// ellipse: every run reaches the canvas as a change of its own. A pen wider than a pixel draws so.
void DrawCatsEyeByRunsOn(ClassLib::TCanvas& canvas, int imageWidth, int imageHeight, std::uint8_t p);
}  // namespace QUOR_ARITHMETIC_PATH
