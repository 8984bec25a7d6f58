// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "quick/quorthumbwheelitem.h"

#include <QtQml/qqml.h>
#include <QAccessible>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QMetaType>
#include <QQmlProperty>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/WheelFace.h"

QuorThumbWheelItem::QuorThumbWheelItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    // The control that holds the face takes the focus, and hands it the keys.
    setFlag(ItemIsFocusScope, false);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setImplicitSize(30, 120);
    model_.SetPixelsPerStep(10);
    FitRange();
    connect(this, &QuorThumbWheelItem::lookChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::paletteChanged, this, &QuorThumbWheelItem::lookChanged);
    connect(this, &QuorThumbWheelItem::lookChanged, this, [this] { sceneColours_.clear(); });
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
    if (!accessible) return;
    // The role is kept as the scene gave it when the wheel was made: a control that holds the face
    // passes its own on, and may later set its own role to its class's.
    QQmlProperty role(accessible, "role");
    const int given = role.read().toInt();
    role.write(given == QAccessible::NoRole ? QAccessible::Slider : given);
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
    FitDirection();
    setImplicitSize(implicitHeight(), implicitWidth());
    emit orientationChanged();
    emit visualPositionChanged();
    update();
}

void QuorThumbWheelItem::setMirrored(bool mirrored) {
    if (mirrored == mirrored_) return;
    mirrored_ = mirrored;
    FitDirection();
    emit mirroredChanged();
    emit visualPositionChanged();
    update();
}

void QuorThumbWheelItem::FitDirection() {
    model_.SetDirection(orientation_ == Qt::Horizontal, false, mirrored_);
}

void QuorThumbWheelItem::setWheelEnabled(bool enabled) {
    if (enabled == wheelEnabled_) return;
    wheelEnabled_ = enabled;
    emit wheelEnabledChanged();
}

void QuorThumbWheelItem::setFocusShown(bool shown) {
    if (shown == focusShown_) return;
    focusShown_ = shown;
    emit lookChanged();
}

void QuorThumbWheelItem::setControlPalette(QObject* palette) {
    if (palette == controlPalette_) return;
    if (controlPalette_) disconnect(controlPalette_, nullptr, this, nullptr);
    controlPalette_ = palette;
    // The palette's class is not public; its signal is reached by name.
    if (palette) connect(palette, SIGNAL(changed()), this, SIGNAL(lookChanged()));
    emit controlPaletteChanged();
    emit lookChanged();
}

double QuorThumbWheelItem::visualPosition() const {
    return orientation_ == Qt::Vertical || mirrored_ ? 1.0 - position_ : position_;
}

bool QuorThumbWheelItem::FollowPosition() {
    const double held = pressed_ ? model_.ValueOfStep(model_.Travel().Step()) : model_.Value();
    const double position = model_.PositionOf(held);
    if (position == position_) return false;
    position_ = position;
    emit positionChanged();
    emit visualPositionChanged();
    return true;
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
    // Kept as given, even outside the range; it is held to the range where it is used, so a later
    // change of from or to is respected.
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
    return set ? *set : SceneColour(role);
}

// Every item has the palette its place in the scene gives it (a Pane's, a window's, a style's) as
// the QML property `palette`; its class is not public, so the item reads it as QML does, by the
// names of its colour groups and roles.
QColor QuorThumbWheelItem::SceneColour(QPalette::ColorRole role) const {
    for (const auto& [known, colour] : sceneColours_)
        if (known == role) return colour;
    const QColor colour = ReadSceneColour(role);
    sceneColours_.emplace_back(role, colour);
    return colour;
}

QColor QuorThumbWheelItem::ReadSceneColour(QPalette::ColorRole role) const {
    auto* self = const_cast<QuorThumbWheelItem*>(this);
    const QObject* palette =
        controlPalette_ ? controlPalette_.data() : qvariant_cast<QObject*>(self->property("palette"));
    const QObject* group =
        palette && !isEnabled() ? qvariant_cast<QObject*>(palette->property("disabled")) : palette;
    QByteArray name = QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(role);
    if (!name.isEmpty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    const QVariant colour = group ? group->property(name.constData()) : QVariant();
    return colour.canConvert<QColor>() ? colour.value<QColor>() : QGuiApplication::palette().color(role);
}

void QuorThumbWheelItem::SetColour(std::optional<QColor>& colour, std::optional<QColor> to) {
    // Unset differs from a set colour that equals the palette's: setting that one still counts as
    // a change, and from then on it no longer follows the palette.
    if (colour == to) return;
    colour = to;
    emit lookChanged();
}

void QuorThumbWheelItem::increase() {
    TurnBySteps(1);
}

void QuorThumbWheelItem::decrease() {
    TurnBySteps(-1);
}

void QuorThumbWheelItem::FitRange() {
    model_.SetRealRange(from_, to_, stepSize_);
    FollowPosition();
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
    FollowPosition();
    if (value == before) return;
    emit valueChanged();
    if (byUser) emit moved();
}
