// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "controls/quorRotationBtn.h"

#include <QPointer>
#include <QSizePolicy>
#include <algorithm>

#include "controls/quorRotationBtnAccessible.h"
#include "controls/quorRotationBtn_p.h"

using namespace ClassLib;

namespace {

// Qt's property system speaks int; a byte property takes the nearest value it can hold.
quint8 NearestByte(int value) {
    return static_cast<quint8>(std::clamp(value, 0, 255));
}

}  // namespace

TQuorRotationBtn::TQuorRotationBtn(QWidget* AOwner)
    : TGraphicControl(AOwner), d(std::make_unique<TQuorRotationBtnPrivate>(*this)) {
    ComposeAtDevicePixels();
    SetWidth(30);
    SetHeight(120);
    d->FitTravel();
    d->FitSizePolicy();
    // A mouse user sees the faces of a wheel that never has focus; the keyboard reaches it by Tab.
    setFocusPolicy(Qt::TabFocus);
    TQuorRotationBtnAccessible::Install();
}

TQuorRotationBtn::~TQuorRotationBtn() = default;

void TQuorRotationBtnPrivate::FitTravel() {
    FModel.SetPixelsPerStep(Fpixelratio);
    FModel.SetIntegerRange(0, Fmaximum, 1);
}

void TQuorRotationBtnPrivate::PlaceAt(quint8 value) {
    FModel.Place(static_cast<std::int64_t>(value) * FModel.Travel().PixelsPerStep());
}

bool TQuorRotationBtnPrivate::StorePosition(quint8 value) {
    if (value == Fposition) return true;
    Fposition = value;
    FModel.StoreValue(value);
    const QPointer<TQuorRotationBtn> alive(&q);
    Q_EMIT q.positionChanged(value);
    if (!alive) return false;
    AnnouncePosition(q);
    return true;
}

// A layout may stretch the wheel along its axis but keeps it at its natural thickness.
void TQuorRotationBtnPrivate::FitSizePolicy() {
    if (Forientation == TQuorRotationBtn::orVertical)
        q.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    else
        q.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    q.updateGeometry();
}

TQuorRotationBtn::Torientation TQuorRotationBtn::orientation() const {
    return d->Forientation;
}

TColor TQuorRotationBtn::bordercolor1() const {
    return d->Fbordercolor1;
}

TColor TQuorRotationBtn::bordercolor2() const {
    return d->Fbordercolor2;
}

TColor TQuorRotationBtn::BGcolor() const {
    return d->FBGcolor;
}

quint8 TQuorRotationBtn::borderwidth() const {
    return d->Fborderwidth;
}

quint8 TQuorRotationBtn::notchwidth() const {
    return d->Fnotchwidth;
}

quint8 TQuorRotationBtn::notchSpacing() const {
    return d->FnotchSpacing;
}

TColor TQuorRotationBtn::notchColor() const {
    return d->FnotchColor;
}

quint8 TQuorRotationBtn::position() const {
    return d->Fposition;
}

quint8 TQuorRotationBtn::maximum() const {
    return d->Fmaximum;
}

quint8 TQuorRotationBtn::pixelratio() const {
    return d->Fpixelratio;
}

QSize TQuorRotationBtn::sizeHint() const {
    return d->Forientation == orVertical ? QSize(30, 120) : QSize(120, 30);
}

// Room for the bevels and a face between them across, and along the axis for one rib with its
// spacing on either side.
QSize TQuorRotationBtn::minimumSizeHint() const {
    const int across = 2 * d->Fborderwidth + 1;
    const int along = 2 * d->Fborderwidth + d->Fnotchwidth + 2 * d->FnotchSpacing;
    return d->Forientation == orVertical ? QSize(across, along) : QSize(along, across);
}

void TQuorRotationBtn::setOrientation(Torientation value) {
    if ((value == orHorizontal && Width() < Height()) || (value == orVertical && Width() > Height())) {
        const int oldHeight = Height();
        SetHeight(Width());
        SetWidth(oldHeight);
    }
    d->Forientation = value;
    d->FModel.SetDirection(value == orHorizontal, false);
    d->FitSizePolicy();
    PaintButton();
}

void TQuorRotationBtn::setBordercolor1(TColor value) {
    d->Fbordercolor1 = value;
    PaintButton();
}

void TQuorRotationBtn::setBordercolor2(TColor value) {
    d->Fbordercolor2 = value;
    PaintButton();
}

void TQuorRotationBtn::setBGcolor(TColor value) {
    d->FBGcolor = value;
    PaintButton();
}

// Only the width is consulted, whatever the orientation.
void TQuorRotationBtn::setBorderwidth(quint8 value) {
    d->Fborderwidth = value < (Width() >> 1) ? value : 0;
    updateGeometry();
    PaintButton();
}

void TQuorRotationBtn::setNotchwidth(quint8 value) {
    d->Fnotchwidth = value;
    updateGeometry();
    PaintButton();
}

void TQuorRotationBtn::setNotchSpacing(quint8 value) {
    d->FnotchSpacing = value;
    updateGeometry();
    PaintButton();
}

void TQuorRotationBtn::setNotchColor(TColor value) {
    d->FnotchColor = value;
    PaintButton();
}

// Neither clamps to maximum nor raises onChange: the program sets the position, the user did not.
// The offset is in place before the change is announced, so a handler sees the wheel consistent.
void TQuorRotationBtn::setPosition(quint8 value) {
    d->PlaceAt(value);
    if (!d->StorePosition(value)) return;
    PaintButton();
}

void TQuorRotationBtn::setMaximum(quint8 value) {
    d->Fmaximum = value;
    // A position the program put past the old maximum stays where it is unless the new one is below it.
    const std::int64_t offset = d->FModel.Travel().Offset();
    d->FitTravel();
    d->FModel.Place(offset);
    if (value < d->Fposition) {
        d->PlaceAt(value);
        if (!d->StorePosition(value)) return;
    }
    PaintButton();
}

void TQuorRotationBtn::setPixelratio(quint8 value) {
    d->Fpixelratio = value;
    d->FitTravel();
    d->PlaceAt(d->Fposition);
    PaintButton();
}

void TQuorRotationBtn::writeBorderwidth(int value) {
    setBorderwidth(NearestByte(value));
}

void TQuorRotationBtn::writeNotchwidth(int value) {
    setNotchwidth(NearestByte(value));
}

void TQuorRotationBtn::writeNotchSpacing(int value) {
    setNotchSpacing(NearestByte(value));
}

void TQuorRotationBtn::writePosition(int value) {
    setPosition(NearestByte(value));
}

void TQuorRotationBtn::writeMaximum(int value) {
    setMaximum(NearestByte(value));
}

void TQuorRotationBtn::writePixelratio(int value) {
    setPixelratio(NearestByte(value));
}

void TQuorRotationBtn::Paint() {
    PaintButton();
}

void TQuorRotationBtn::MouseDown(TMouseButton, TShiftState, int X, int Y) {
    d->FDragging = true;
    d->FLastX = X;
    d->FLastY = Y;
}

void TQuorRotationBtn::MouseMove(TShiftState Shift, int X, int Y) {
    if (!d->FDragging) return;
    // A move with no button held means the release went elsewhere; the drag is over.
    if (!Shift.HoldsMouseButton()) {
        d->FDragging = false;
        return;
    }
    const std::int32_t dx = X - d->FLastX;
    const std::int32_t dy = Y - d->FLastY;
    d->FLastX = X;
    d->FLastY = Y;
    d->TurnBy(d->FModel.TravelOf(dx, dy));
}

void TQuorRotationBtnPrivate::TurnBy(std::int64_t pixels) {
    FModel.TurnBy(pixels);
    FollowTravel();
}

// A handler of either signal may delete the wheel; then nothing of it is touched again.
void TQuorRotationBtnPrivate::FollowTravel() {
    const auto reached = static_cast<quint8>(FModel.Travel().Step());
    if (reached != Fposition) {
        const QPointer<TQuorRotationBtn> alive(&q);
        if (!StorePosition(reached)) return;
        Q_EMIT q.onChange(&q, Fposition);
        if (!alive) return;
    }
    q.PaintButton();
}

void TQuorRotationBtn::MouseUp(TMouseButton, TShiftState, int, int) {
    d->FDragging = false;
}

void TQuorRotationBtn::CMMouseEnter() {
    if (!ComponentState().Contains(csDesigning)) Q_EMIT OnEnter(this);
}

void TQuorRotationBtn::CMMouseLeave() {
    if (!ComponentState().Contains(csDesigning)) Q_EMIT OnLeave(this);
}
