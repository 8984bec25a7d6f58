// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "designer/WheelPlugin.h"

#include <utility>

// Answers from the one description moved into it; createWidget() passes the creator whether
// initialize() has run by then, whatever core that was given.
WheelPlugin::WheelPlugin(WheelDescription wheel, QObject* parent)
    : QObject(parent), wheel_(std::move(wheel)) {}

QString WheelPlugin::group() const {
    return QStringLiteral("Input Widgets");
}

void WheelPlugin::initialize(QDesignerFormEditorInterface*) {
    initialized_ = true;
}

QWidget* WheelPlugin::createWidget(QWidget* parent) {
    return wheel_.create(parent, initialized_);
}
