// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "controls/quorRotationBtn.h"

#include <QSizePolicy>

#include "controls/quorRotationBtnAccessible.h"

using namespace ClassLib;

TQuorRotationBtn::TQuorRotationBtn(QWidget* AOwner) : TGraphicControl(AOwner) {
    ComposeAtDevicePixels();
    SetWidth(30);
    SetHeight(120);
    FPixelMax = PixelRange();
    FitSizePolicy();
    // A mouse user sees the faces of a wheel that never has focus; the keyboard reaches it by Tab.
    setFocusPolicy(Qt::TabFocus);
    TQuorRotationBtnAccessible::Install();
}

TQuorRotationBtn::~TQuorRotationBtn() = default;

std::int32_t TQuorRotationBtn::EffectivePixelratio() const {
    return Fpixelratio == 0 ? 1 : Fpixelratio;
}

std::int32_t TQuorRotationBtn::PixelsForPosition(quint8 value) const {
    return value * EffectivePixelratio();
}

// The last position owns a full step of travel, like every other.
std::int32_t TQuorRotationBtn::PixelRange() const {
    return EffectivePixelratio() * (Fmaximum + 1) - 1;
}

// The one place the position changes, so that every path announces it.
void TQuorRotationBtn::StorePosition(quint8 value) {
    if (value == Fposition) return;
    Fposition = value;
    emit positionChanged(Fposition);
    AnnouncePosition(*this);
}

// A layout may stretch the wheel along its axis but keeps it at its natural thickness.
void TQuorRotationBtn::FitSizePolicy() {
    if (Forientation == orVertical)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    else
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateGeometry();
}

QSize TQuorRotationBtn::sizeHint() const {
    return Forientation == orVertical ? QSize(30, 120) : QSize(120, 30);
}

// Room for the bevels and a face between them across, and along the axis for one rib with its
// spacing on either side.
QSize TQuorRotationBtn::minimumSizeHint() const {
    const int across = 2 * Fborderwidth + 1;
    const int along = 2 * Fborderwidth + Fnotchwidth + 2 * FnotchSpacing;
    return Forientation == orVertical ? QSize(across, along) : QSize(along, across);
}

void TQuorRotationBtn::setOrientation(Torientation value) {
    if ((value == orHorizontal && Width() < Height()) || (value == orVertical && Width() > Height())) {
        const int oldHeight = Height();
        SetHeight(Width());
        SetWidth(oldHeight);
    }
    Forientation = value;
    FitSizePolicy();
    PaintButton();
}

void TQuorRotationBtn::setBordercolor1(TColor value) {
    Fbordercolor1 = value;
    PaintButton();
}

void TQuorRotationBtn::setBordercolor2(TColor value) {
    Fbordercolor2 = value;
    PaintButton();
}

void TQuorRotationBtn::setBGcolor(TColor value) {
    FBGcolor = value;
    PaintButton();
}

// Only the width is consulted, whatever the orientation.
void TQuorRotationBtn::setBorderwidth(quint8 value) {
    Fborderwidth = value < (Width() >> 1) ? value : 0;
    updateGeometry();
    PaintButton();
}

void TQuorRotationBtn::setNotchwidth(quint8 value) {
    Fnotchwidth = value;
    updateGeometry();
    PaintButton();
}

void TQuorRotationBtn::setNotchSpacing(quint8 value) {
    FnotchSpacing = value;
    updateGeometry();
    PaintButton();
}

void TQuorRotationBtn::setNotchColor(TColor value) {
    FnotchColor = value;
    PaintButton();
}

// Neither clamps to maximum nor raises onChange: the program sets the position, the user did not.
void TQuorRotationBtn::setPosition(quint8 value) {
    StorePosition(value);
    FPixelPos = PixelsForPosition(value);
    PaintButton();
}

void TQuorRotationBtn::setMaximum(quint8 value) {
    Fmaximum = value;
    if (value < Fposition) {
        StorePosition(value);
        FPixelPos = PixelsForPosition(value);
    }
    FPixelMax = PixelRange();
    PaintButton();
}

void TQuorRotationBtn::setPixelratio(quint8 value) {
    Fpixelratio = value;
    FPixelPos = PixelsForPosition(Fposition);
    FPixelMax = PixelRange();
    PaintButton();
}

void TQuorRotationBtn::Paint() {
    PaintButton();
}

void TQuorRotationBtn::MouseDown(TMouseButton, TShiftState, int X, int Y) {
    FDragging = true;
    FLastX = X;
    FLastY = Y;
}

void TQuorRotationBtn::MouseMove(TShiftState Shift, int X, int Y) {
    if (!FDragging) return;
    // A move with no button held means the release went elsewhere; the drag is over.
    if (!Shift.HoldsMouseButton()) {
        FDragging = false;
        return;
    }
    const std::int32_t dx = X - FLastX;
    const std::int32_t dy = Y - FLastY;
    FLastX = X;
    FLastY = Y;
    // Right turns a horizontal wheel forward, up a vertical one.
    TurnTo(FPixelPos + (Forientation == orHorizontal ? dx : -dy));
}

void TQuorRotationBtn::TurnTo(std::int32_t pixelPos) {
    if (pixelPos < 0)
        FPixelPos = 0;
    else if (pixelPos > FPixelMax)
        FPixelPos = FPixelMax;
    else
        FPixelPos = pixelPos;

    const auto reached = static_cast<quint8>(FPixelPos / EffectivePixelratio());
    if (reached != Fposition) {
        StorePosition(reached);
        emit onChange(this, Fposition);
    }
    PaintButton();
}

void TQuorRotationBtn::MouseUp(TMouseButton, TShiftState, int, int) {
    FDragging = false;
}

void TQuorRotationBtn::CMMouseEnter() {
    if (!ComponentState().Contains(csDesigning)) emit OnEnter(this);
}

void TQuorRotationBtn::CMMouseLeave() {
    if (!ComponentState().Contains(csDesigning)) emit OnLeave(this);
}
