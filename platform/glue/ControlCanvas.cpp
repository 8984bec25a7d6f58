// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/glue/ControlCanvas.h"

#include "platform/glue/GraphicControl.h"

namespace ClassLib {

void TControlCanvas::Changed(const TRect& area) {
    control_->ShowSurface(area);
}

}  // namespace ClassLib
