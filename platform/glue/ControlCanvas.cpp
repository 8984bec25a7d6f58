#include "platform/glue/ControlCanvas.h"

#include "platform/glue/GraphicControl.h"

void TControlCanvas::Changed(const TRect& area) {
    control_->ShowSurface(area);
}
