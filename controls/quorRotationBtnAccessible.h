// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class TQuorRotationBtn;

// The wheel as assistive technology sees it: a slider whose value is the position, from 0 to
// `maximum` in steps of 1. Setting the value turns the wheel as a key does.
class TQuorRotationBtnAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit TQuorRotationBtnAccessible(TQuorRotationBtn* wheel);

    // Lets Qt build this interface for every wheel; called by each wheel as it is made.
    static void Install();

    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    TQuorRotationBtn* Wheel() const;
};

// Tells assistive technology the wheel's position has changed.
void AnnouncePosition(TQuorRotationBtn& wheel);
