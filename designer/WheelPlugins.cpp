// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "designer/WheelPlugins.h"

#include "designer/QuorRotationBtnPlugin.h"
#include "designer/QuorThumbWheelPlugin.h"

WheelPlugins::WheelPlugins(QObject* parent)
    : QObject(parent), widgets_{new QuorRotationBtnPlugin(this), new QuorThumbWheelPlugin(this)} {}

QList<QDesignerCustomWidgetInterface*> WheelPlugins::customWidgets() const {
    return widgets_;
}
