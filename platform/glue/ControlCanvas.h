// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/pixels/Canvas.h"

namespace ClassLib {

class TGraphicControl;

// A control's canvas: it draws into the control's screen surface, and every finished operation (or
// batch of them) asks the control to show the part of the surface it changed. A face composed
// elsewhere and handed to Draw therefore reaches the screen whole, in one copy.
class TControlCanvas : public TCanvas {
  public:
    TControlCanvas(TBitmap& surface, TGraphicControl& control) : TCanvas(surface), control_(&control) {}

  protected:
    void Changed(const TRect& area) override;

  private:
    TGraphicControl* control_;
};

}  // namespace ClassLib
