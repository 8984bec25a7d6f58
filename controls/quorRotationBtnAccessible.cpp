// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "controls/quorRotationBtnAccessible.h"

#include <QAccessible>
#include <algorithm>
#include <cmath>

#include "controls/quorRotationBtn_p.h"
#include "platform/glue/ErrorReport.h"
#include "platform/pixels/Rounding.h"

using namespace ClassLib;

namespace {

QAccessibleInterface* WheelInterface(const QString&, QObject* object) {
    auto* wheel = qobject_cast<TQuorRotationBtn*>(object);
    return wheel ? new TQuorRotationBtnAccessible(wheel) : nullptr;
}

}  // namespace

TQuorRotationBtnAccessible::TQuorRotationBtnAccessible(TQuorRotationBtn* wheel)
    : QAccessibleWidget(wheel, QAccessible::Slider) {}

void TQuorRotationBtnAccessible::Install() {
    static const bool installed = [] {
        QAccessible::installFactory(&WheelInterface);
        return true;
    }();
    (void)installed;
}

TQuorRotationBtn* TQuorRotationBtnAccessible::Wheel() const {
    return static_cast<TQuorRotationBtn*>(widget());
}

void* TQuorRotationBtnAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant TQuorRotationBtnAccessible::currentValue() const {
    return static_cast<int>(Wheel()->position());
}

// A value that is no number changes nothing; any other is rounded to a whole position.
void TQuorRotationBtnAccessible::setCurrentValue(const QVariant& value) {
    bool isNumber = false;
    const double wanted = value.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(wanted)) return;
    const double held = std::clamp(wanted, -1.0, 256.0);
    // The wheel, and with it this interface, may be gone when this returns.
    RunReportingErrors(
        [&] { TQuorRotationBtnPrivate::Of(*Wheel()).TurnToPosition(static_cast<int>(RoundHalfEven(held))); });
}

QVariant TQuorRotationBtnAccessible::maximumValue() const {
    return static_cast<int>(Wheel()->maximum());
}

QVariant TQuorRotationBtnAccessible::minimumValue() const {
    return 0;
}

QVariant TQuorRotationBtnAccessible::minimumStepSize() const {
    return 1;
}

// Nobody hears the announcement while no assistive technology listens, and Qt would still look up
// the wheel's interface for it at every step of a drag.
void AnnouncePosition(TQuorRotationBtn& wheel) {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(&wheel, static_cast<int>(wheel.position()));
    QAccessible::updateAccessibility(&event);
}
