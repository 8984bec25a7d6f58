// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/glue/ImageAccessible.h"

#include <QAccessibleWidget>

#include "platform/glue/Image.h"

namespace ClassLib {

namespace {

// Registers a factory with Qt that wraps a TImage in an accessible interface of the graphic role
// and answers null for other objects.
QAccessibleInterface* ImageInterface(const QString&, QObject* object) {
    auto* image = qobject_cast<TImage*>(object);
    return image ? new QAccessibleWidget(image, QAccessible::Graphic) : nullptr;
}

}  // namespace

void InstallImageAccessibility() {
    // A static's initializer runs once, so repeated calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(&ImageInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace ClassLib
