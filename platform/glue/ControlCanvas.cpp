#include "platform/glue/ControlCanvas.h"

#include "platform/glue/GraphicControl.h"

namespace ClassLib {

void TControlCanvas::Changed(const TRect& area) {
    control_->ShowSurface(area);
}

}  // namespace ClassLib
