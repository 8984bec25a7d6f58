// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "widget/quorthumbwheel.h"

#include <QEvent>
#include <QPointer>
#include <QSizePolicy>
#include <QStyle>
#include <algorithm>

#include "platform/glue/WheelPaletteRoles.h"
#include "widget/quorthumbwheel_p.h"

// Joins a QAbstractSlider, which holds the range, steps and position, to a model that tracks how
// far the ribs have travelled. Changes in the slider reach the model through sliderChange(), which
// runs FitRange() first when the range or the steps changed. The orientation and inversions are
// fetched by FitDirection(), so that has to run before the model's face offset is read. Lengths
// and box margins feed the size hints, and a colour left unset comes from the palette.
QuorThumbWheel::QuorThumbWheel(QWidget* parent) : QuorThumbWheel(Qt::Vertical, parent) {}

QuorThumbWheel::QuorThumbWheel(Qt::Orientation orientation, QWidget* parent)
    : QAbstractSlider(parent), d(std::make_unique<QuorThumbWheelPrivate>(*this)) {
    // Focus by Tab and by click, as the style gives a QSlider.
    setFocusPolicy(static_cast<Qt::FocusPolicy>(style()->styleHint(QStyle::SH_Button_FocusPolicy)));
    d->FitBox();
    setAttribute(Qt::WA_AcceptTouchEvents);
    // A layout grows the wheel along its axis as it grows a slider, and keeps it at its natural
    // thickness; the base class turns the policy with the orientation.
    setOrientation(orientation);
    // Written for a vertical wheel, fixed in width and expanding in height; transpose() swaps the
    // two for a horizontal one.
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Expanding, QSizePolicy::Slider);
    if (orientation == Qt::Horizontal) policy.transpose();
    setSizePolicy(policy);
    // setSizePolicy() marks the policy as the widget's own, and setOrientation() leaves such a
    // policy alone. Without clearing the mark, a vertical wheel turned horizontal later would keep
    // its fixed width.
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    d->model.SetPixelsPerStep(10);
    // The base class set its default range before this class could hear of it, so the model has to
    // fetch it here.
    d->FitRange();
    // actionTriggered comes when the slider position has moved but the value has not yet followed,
    // so WrapAction() can still act on the position.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { d->WrapAction(action); });
}

// Defined where quorthumbwheel_p.h is included, as unique_ptr needs the complete private class to
// delete it.
QuorThumbWheel::~QuorThumbWheel() = default;

int QuorThumbWheel::pixelsPerStep() const {
    return d->model.Travel().PixelsPerStep();
}

void QuorThumbWheel::setPixelsPerStep(int pixels) {
    // At least one pixel makes a step: 0 becomes 1, and 5000 becomes 1000.
    d->model.SetPixelsPerStep(std::clamp(pixels, 1, 1000));
    update();
}

int QuorThumbWheel::borderWidth() const {
    return d->borderWidth;
}

// A negative width is held to 0. The minimum size depends on this length, so layouts are told as
// well as the painter.
void QuorThumbWheel::setBorderWidth(int width) {
    d->borderWidth = ClassLib::TWheelFace::ClampLength(width);
    updateGeometry();
    update();
}

int QuorThumbWheel::notchWidth() const {
    return d->notchWidth;
}

void QuorThumbWheel::setNotchWidth(int width) {
    d->notchWidth = ClassLib::TWheelFace::ClampLength(width);
    updateGeometry();
    update();
}

int QuorThumbWheel::notchSpacing() const {
    return d->notchSpacing;
}

void QuorThumbWheel::setNotchSpacing(int spacing) {
    d->notchSpacing = ClassLib::TWheelFace::ClampLength(spacing);
    updateGeometry();
    update();
}

QColor QuorThumbWheel::backgroundColor() const {
    return d->Background();
}

void QuorThumbWheel::setBackgroundColor(const QColor& color) {
    d->background = color;
    update();
}

// Only a reset brings the palette's colour back; an invalid QColor passed to the setter still
// counts as set.
void QuorThumbWheel::resetBackgroundColor() {
    d->background.reset();
    update();
}

QColor QuorThumbWheel::bevelTopLeftColor() const {
    return d->BevelTopLeft();
}

void QuorThumbWheel::setBevelTopLeftColor(const QColor& color) {
    d->bevelTopLeft = color;
    update();
}

void QuorThumbWheel::resetBevelTopLeftColor() {
    d->bevelTopLeft.reset();
    update();
}

QColor QuorThumbWheel::bevelBottomRightColor() const {
    return d->BevelBottomRight();
}

void QuorThumbWheel::setBevelBottomRightColor(const QColor& color) {
    d->bevelBottomRight = color;
    update();
}

void QuorThumbWheel::resetBevelBottomRightColor() {
    d->bevelBottomRight.reset();
    update();
}

QColor QuorThumbWheel::notchColor() const {
    return d->Notch();
}

void QuorThumbWheel::setNotchColor(const QColor& color) {
    d->notch = color;
    update();
}

void QuorThumbWheel::resetNotchColor() {
    d->notch.reset();
    update();
}

bool QuorThumbWheel::wrapping() const {
    return d->model.Travel().Wrapping();
}

void QuorThumbWheel::setWrapping(bool on) {
    d->model.SetWrapping(on);
    update();
}

double QuorThumbWheel::mass() const {
    return d->mass;
}

void QuorThumbWheel::setMass(double seconds) {
    d->mass = ClassLib::TWheelModel::ClampMass(seconds);
}

bool QuorThumbWheel::springsBack() const {
    return d->springsBack;
}

void QuorThumbWheel::setSpringsBack(bool on) {
    d->springsBack = on;
}

int QuorThumbWheel::restValue() const {
    return d->restValue;
}

// Kept as given, even outside the range: -4 reads back as -4 on a wheel from 0 to 99.
void QuorThumbWheel::setRestValue(int value) {
    d->restValue = value;
}

// With 9 pixels of margin, border and padding on each side, a horizontal wheel asks for 138 by 48.
QSize QuorThumbWheel::sizeHint() const {
    const QSize face = orientation() == Qt::Vertical ? QSize(30, 120) : QSize(120, 30);
    return face.grownBy(d->BoxMargins());
}

QSize QuorThumbWheel::minimumSizeHint() const {
    const int across = 2 * d->borderWidth + 1;
    // Room for one notch with its spacing on both sides: border 2, notch 2 and spacing 4 give 4 +
    // 2 + 8 = 14.
    const int along = 2 * d->borderWidth + d->notchWidth + 2 * d->notchSpacing;
    const QSize face = orientation() == Qt::Vertical ? QSize(across, along) : QSize(along, across);
    return face.grownBy(d->BoxMargins());
}

// The range, the steps and the value all move the ribs: they are kept on the step of the slider's
// position, keeping the pixels within the step that a drag has travelled.
void QuorThumbWheel::sliderChange(SliderChange change) {
    // The range goes first because the ribs' offset counts from the minimum: at 4 pixels a step,
    // -17 in a range from -20 lies at 12.
    if (change == SliderRangeChange || change == SliderStepsChange) d->FitRange();
    // The position, not the value: with tracking off the two differ during a drag.
    d->model.SetValue(sliderPosition());
    QAbstractSlider::sliderChange(change);
}

void QuorThumbWheel::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::StyleChange:
            // A new style can change the box around the face, and with it both size hints.
            d->FitBox();
            updateGeometry();
            update();
            break;
        case QEvent::PaletteChange:
        case QEvent::LayoutDirectionChange:
            update();
            break;
        default:
            break;
    }
    // The slider's release, and the wheel's rest, may emit signals whose handlers delete the wheel.
    const QPointer<QuorThumbWheel> alive(this);
    QAbstractSlider::changeEvent(event);
    // The pointer is tested first, so neither isEnabled() nor d is touched once a handler has
    // deleted the wheel. By now the base class has let go of the slider.
    if (alive && event->type() == QEvent::EnabledChange && !isEnabled()) d->Disabled();
}

void QuorThumbWheelPrivate::FitRange() {
    model.StoreValue(q.sliderPosition());
    model.SetIntegerRange(q.minimum(), q.maximum(), q.singleStep());
}

void QuorThumbWheelPrivate::FitDirection() {
    // Two inversions cancel out: from 5, at 4 pixels a step, dragging up by 8 gives 7 with none or
    // both set, and 3 with just one.
    model.SetDirection(q.orientation() == Qt::Horizontal, q.invertedAppearance() != q.invertedControls(),
                       q.isRightToLeft());
}

std::int64_t QuorThumbWheelPrivate::PageSteps() const {
    // Whole single steps in a page, at least one: page 10 and step 3 give 3, page 1 and step 2
    // give 1. A single step of 0 counts as 1, which avoids dividing by zero.
    return std::max(1, q.pageStep() / std::max(q.singleStep(), 1));
}

QColor QuorThumbWheelPrivate::Background() const {
    // The palette is read at each call, so a palette change needs no more than a repaint; the
    // other three colours work alike.
    return background.value_or(q.palette().color(WheelPaletteRoles::kBackground));
}

QColor QuorThumbWheelPrivate::BevelTopLeft() const {
    return bevelTopLeft.value_or(q.palette().color(WheelPaletteRoles::kBevelTopLeft));
}

QColor QuorThumbWheelPrivate::BevelBottomRight() const {
    return bevelBottomRight.value_or(q.palette().color(WheelPaletteRoles::kBevelBottomRight));
}

QColor QuorThumbWheelPrivate::Notch() const {
    return notch.value_or(q.palette().color(WheelPaletteRoles::kNotch));
}
