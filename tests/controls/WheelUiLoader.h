// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QUiLoader>

#include "controls/quorRotationBtn.h"

// A .ui file read at run time creates the wheel by its class name and sets its properties by name.
class WheelUiLoader : public QUiLoader {
  public:
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override {
        if (className != QLatin1String("TQuorRotationBtn"))
            return QUiLoader::createWidget(className, parent, name);
        auto* wheel = new TQuorRotationBtn(parent);
        wheel->setObjectName(name);
        return wheel;
    }
};
