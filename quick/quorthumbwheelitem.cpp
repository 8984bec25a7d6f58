// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "quick/quorthumbwheelitem.h"

#include <QtQml/qqml.h>
#include <QAccessible>
#include <QGuiApplication>
#include <QMetaType>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// Far more steps than any pointer could travel, yet few enough that pixels of travel stay exact.
constexpr double kMostSteps = 1e12;

}  // namespace

QuorThumbWheelItem::QuorThumbWheelItem(QQuickItem* parent)
    : QQuickItem(parent), clock_([] {
          return std::chrono::duration_cast<std::chrono::nanoseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      }) {
    setFlag(ItemHasContents);
    setFlag(ItemIsFocusScope, false);
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setImplicitSize(30, 120);
    travel_.SetRange(0, 10, false);
    FitTravel();
    frames_.setTimerType(Qt::PreciseTimer);
    connect(&frames_, &QTimer::timeout, this, &QuorThumbWheelItem::Frame);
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
    FitTravel();
    emit fromChanged();
    Apply(value_, false);
}

void QuorThumbWheelItem::setTo(double to) {
    if (to == to_) return;
    to_ = to;
    FitTravel();
    emit toChanged();
    Apply(value_, false);
}

void QuorThumbWheelItem::setStepSize(double step) {
    if (step == stepSize_) return;
    stepSize_ = step;
    FitTravel();
    emit stepSizeChanged();
}

// A program's value ends whatever turns the wheel by itself.
void QuorThumbWheelItem::setValue(double value) {
    StopMotion();
    Apply(value, false);
}

void QuorThumbWheelItem::setOrientation(Qt::Orientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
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
    travel_.SetRange(travel_.Steps(), pixels, wrap());
    emit pixelsPerStepChanged();
    update();
}

void QuorThumbWheelItem::setWrap(bool wrap) {
    if (wrap == this->wrap()) return;
    travel_.SetRange(travel_.Steps(), pixelsPerStep(), wrap);
    emit wrapChanged();
    update();
}

void QuorThumbWheelItem::setMass(double seconds) {
    seconds = seconds > 0.0 ? std::min(seconds, 100.0) : 0.0;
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
    to = std::max(to, 0);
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

double QuorThumbWheelItem::Step() const {
    const double span = std::abs(to_ - from_);
    const double step = std::isfinite(stepSize_) && stepSize_ > 0.0 ? stepSize_ : 1.0;
    // A step far below the span would make more steps than travel can count.
    return std::max(step, span / kMostSteps);
}

double QuorThumbWheelItem::Held(double value) const {
    if (!std::isfinite(value)) return from_;
    return std::clamp(value, std::min(from_, to_), std::max(from_, to_));
}

std::int64_t QuorThumbWheelItem::StepOf(double value) const {
    value = Held(value);
    if (value == to_) return travel_.Steps();
    // A value a rounding error short of a step's first is on that step.
    const double steps = std::abs(value - from_) / Step();
    return std::min(static_cast<std::int64_t>(std::floor(steps + 1e-9)), travel_.Steps());
}

double QuorThumbWheelItem::ValueOfStep(std::int64_t step) const {
    if (step >= travel_.Steps()) return to_;
    return Held(from_ + (to_ >= from_ ? 1.0 : -1.0) * static_cast<double>(step) * Step());
}

void QuorThumbWheelItem::FitTravel() {
    const double steps = std::ceil(std::abs(to_ - from_) / Step() - 1e-9);
    travel_.SetRange(static_cast<std::int64_t>(std::max(steps, 0.0)), pixelsPerStep(), wrap());
    travel_.SetStep(StepOf(value_));
    update();
}

void QuorThumbWheelItem::Apply(double value, bool byUser) {
    value = Held(value);
    if (!pressed_ && motion_.Moving() == ClassLib::TWheelMotion::Kind::None &&
        travel_.Step() != StepOf(value)) {
        travel_.SetStep(StepOf(value));
        update();
    }
    if (value == value_) return;
    value_ = value;
    emit valueChanged();
    if (byUser) emit moved();
}
