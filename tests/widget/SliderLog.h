// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractSlider>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWheelEvent>

// Every signal of QAbstractSlider's a slider raises, in the order it raises them, as text:
// "valueChanged 3", "sliderPressed", "rangeChanged 0 10", …
class SliderLog {
  public:
    explicit SliderLog(QAbstractSlider& slider) {
        QObject::connect(&slider, &QAbstractSlider::valueChanged, &slider,
                         [this](int value) { entries << QStringLiteral("valueChanged %1").arg(value); });
        QObject::connect(&slider, &QAbstractSlider::sliderMoved, &slider,
                         [this](int value) { entries << QStringLiteral("sliderMoved %1").arg(value); });
        QObject::connect(&slider, &QAbstractSlider::sliderPressed, &slider,
                         [this] { entries << QStringLiteral("sliderPressed"); });
        QObject::connect(&slider, &QAbstractSlider::sliderReleased, &slider,
                         [this] { entries << QStringLiteral("sliderReleased"); });
        QObject::connect(&slider, &QAbstractSlider::rangeChanged, &slider, [this](int from, int to) {
            entries << QStringLiteral("rangeChanged %1 %2").arg(from).arg(to);
        });
        QObject::connect(&slider, &QAbstractSlider::actionTriggered, &slider, [this, &slider](int action) {
            entries << QStringLiteral("actionTriggered %1 at %2").arg(action).arg(slider.sliderPosition());
        });
    }

    QStringList entries;
};

// A notch (or part of one) of a mouse wheel over the middle of the widget, as Qt delivers it.
inline void SendScroll(QWidget& target, QPoint angle, Qt::KeyboardModifiers keys = Qt::NoModifier,
                       bool inverted = false) {
    const QPointF at(target.width() / 2.0, target.height() / 2.0);
    QWheelEvent event(at, target.mapToGlobal(at), QPoint(), angle, Qt::NoButton, keys, Qt::NoScrollPhase,
                      inverted);
    QApplication::sendEvent(&target, &event);
}
