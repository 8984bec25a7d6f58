#include "platform/glue/ControlCanvas.h"

#include "platform/glue/GraphicControl.h"

namespace ClassLib {

void TControlCanvas::Changed() {
    control_->ShowSurface();
}

}  // namespace ClassLib
