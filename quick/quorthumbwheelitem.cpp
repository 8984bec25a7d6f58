// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "quick/quorthumbwheelitem.h"

#include <QtQml/qqml.h>
#include <QAccessible>
#include <QGuiApplication>
#include <QMetaType>
#include <algorithm>
#include <cmath>

#include "platform/core/WheelFace.h"

QuorThumbWheelItem::QuorThumbWheelItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setFlag(ItemIsFocusScope, false);
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setImplicitSize(30, 120);
    model_.SetPixelsPerStep(10);
    FitRange();
    connect(this, &QuorThumbWheelItem::lookChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::activeFocusChanged, this, &QQuickItem::update);
}

QuorThumbWheelItem::~QuorThumbWheelItem() = default;

// A screen reader finds a slider whose value, from, to and stepSize it reads and sets, unless the
// scene gave the wheel a role of its own. Qt Quick keeps an item's role on its attached Accessible
// object, whose class is not public: the object is reached through the QML type system, which
// knows its type once QtQuick is imported, and its role through the properties QML sets.
void QuorThumbWheelItem::componentComplete() {
    QQuickItem::componentComplete();
    const QMetaObject* attachedType = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!attachedType) return;
    QObject* accessible =
        qmlAttachedPropertiesObject(this, qmlAttachedPropertiesFunction(this, attachedType));
    if (accessible && accessible->property("role").toInt() == QAccessible::NoRole)
        accessible->setProperty("role", QAccessible::Slider);
}

void QuorThumbWheelItem::setFrom(double from) {
    if (from == from_) return;
    from_ = from;
    FitRange();
    emit fromChanged();
    ChangeValue(value(), false);
}

void QuorThumbWheelItem::setTo(double to) {
    if (to == to_) return;
    to_ = to;
    FitRange();
    emit toChanged();
    ChangeValue(value(), false);
}

void QuorThumbWheelItem::setStepSize(double step) {
    if (step == stepSize_) return;
    stepSize_ = step;
    FitRange();
    emit stepSizeChanged();
}

// A program's value ends whatever turns the wheel by itself.
void QuorThumbWheelItem::setValue(double value) {
    motion_.Stop();
    ChangeValue(value, false);
}

void QuorThumbWheelItem::setOrientation(Qt::Orientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    model_.SetDirection(orientation == Qt::Horizontal, false);
    setImplicitSize(implicitHeight(), implicitWidth());
    emit orientationChanged();
    update();
}

void QuorThumbWheelItem::setLive(bool live) {
    if (live == live_) return;
    live_ = live;
    emit liveChanged();
}

void QuorThumbWheelItem::setPixelsPerStep(int pixels) {
    pixels = std::clamp(pixels, 1, 1000);
    if (pixels == pixelsPerStep()) return;
    model_.SetPixelsPerStep(pixels);
    emit pixelsPerStepChanged();
    update();
}

void QuorThumbWheelItem::setWrap(bool wrap) {
    if (wrap == this->wrap()) return;
    model_.SetWrapping(wrap);
    emit wrapChanged();
    update();
}

void QuorThumbWheelItem::setMass(double seconds) {
    seconds = ClassLib::TWheelModel::ClampMass(seconds);
    if (seconds == mass_) return;
    mass_ = seconds;
    emit massChanged();
}

void QuorThumbWheelItem::setSpringsBack(bool on) {
    if (on == springsBack_) return;
    springsBack_ = on;
    emit springsBackChanged();
}

void QuorThumbWheelItem::setRestValue(double value) {
    if (value == restValue_) return;
    restValue_ = value;
    emit restValueChanged();
}

void QuorThumbWheelItem::SetAppearance(int& length, int to) {
    to = ClassLib::TWheelFace::ClampLength(to);
    if (to == length) return;
    length = to;
    emit lookChanged();
}

void QuorThumbWheelItem::setBorderWidth(int width) {
    SetAppearance(borderWidth_, width);
}

void QuorThumbWheelItem::setNotchWidth(int width) {
    SetAppearance(notchWidth_, width);
}

void QuorThumbWheelItem::setNotchSpacing(int spacing) {
    SetAppearance(notchSpacing_, spacing);
}

QColor QuorThumbWheelItem::Colour(const std::optional<QColor>& set, QPalette::ColorRole role) const {
    return set.value_or(QGuiApplication::palette().color(role));
}

void QuorThumbWheelItem::SetColour(std::optional<QColor>& colour, std::optional<QColor> to) {
    if (colour == to) return;
    colour = to;
    emit lookChanged();
}

// The window hands the application's palette change down its items, so the wheel hears it alone
// rather than watching every event of the program.
bool QuorThumbWheelItem::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange) emit lookChanged();
    return QQuickItem::event(event);
}

void QuorThumbWheelItem::increase() {
    TurnBySteps(1);
}

void QuorThumbWheelItem::decrease() {
    TurnBySteps(-1);
}

void QuorThumbWheelItem::FitRange() {
    model_.SetRealRange(from_, to_, stepSize_);
    update();
}

// While the hand or the motion turns the wheel, the ribs stay where they turned it.
void QuorThumbWheelItem::ChangeValue(double value, bool byUser) {
    value = model_.ClampToRange(value);
    const double before = model_.Value();
    if (!pressed_ && model_.Moving() == ClassLib::TWheelMotion::Kind::None) {
        const std::int64_t offset = model_.Travel().Offset();
        model_.SetValue(value);
        if (model_.Travel().Offset() != offset) update();
    } else {
        model_.StoreValue(value);
    }
    if (value == before) return;
    emit valueChanged();
    if (byUser) emit moved();
}
