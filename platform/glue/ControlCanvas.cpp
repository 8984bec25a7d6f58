#include "platform/glue/ControlCanvas.h"

#include "platform/glue/GraphicControl.h"

void TControlCanvas::Changed() {
    control_->ShowSurface();
}
