// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "designer/WheelPlugins.h"

#include "designer/WheelDescriptions.h"
#include "designer/WheelPlugin.h"

// Builds one WheelPlugin per description, each a child of this object and deleted with it;
// customWidgets() returns these same pointers at every call.
WheelPlugins::WheelPlugins(QObject* parent)
    : QObject(parent),
      widgets_{new WheelPlugin(RotationBtnDescription(), this),
               new WheelPlugin(ThumbWheelDescription(), this)} {}

QList<QDesignerCustomWidgetInterface*> WheelPlugins::customWidgets() const {
    return widgets_;
}
