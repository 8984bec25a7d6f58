// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <memory>

#include "controls/WheelKeys.h"
#include "controls/quorRotationBtn.h"
#include "platform/core/WheelFace.h"
#include "platform/core/WheelModel.h"
#include "platform/pixels/Bitmap.h"

// The wheel's state and the rules that change it, behind the public class.
class TQuorRotationBtnPrivate {
  public:
    explicit TQuorRotationBtnPrivate(TQuorRotationBtn& wheel) : q(wheel) {}

    static TQuorRotationBtnPrivate& Of(TQuorRotationBtn& wheel) { return *wheel.d; }
    static const TQuorRotationBtnPrivate& Of(const TQuorRotationBtn& wheel) { return *wheel.d; }

    // Turns the wheel by pixels of travel, held to its range.
    void TurnBy(std::int64_t pixels);
    // Turns to the first pixel of a whole position, held to 0..maximum; a target the wheel is already
    // at changes nothing, and neither does anything during a drag.
    void TurnToPosition(int target);
    // The one rule that turns the wheel: the travel gives the position; onChange is raised when that
    // changed, and the face is painted at the new offset.
    void FollowTravel();

    // How far the wheel has been turned, in pixels of travel, and the most it can be.
    std::int32_t FPixelPos() const { return static_cast<std::int32_t>(FModel.Travel().Offset()); }
    std::int32_t FPixelMax() const { return static_cast<std::int32_t>(FModel.Travel().MaxOffset()); }
    // A position on the first pixel of its step, past the maximum too when the program puts it there.
    void PlaceAt(quint8 value);
    // The travel's range follows the maximum and the pixels per position (0 counts as 1).
    void FitTravel();
    // The one place the position changes, so that every path announces it. Returns false when a
    // handler of the announcement deleted the wheel, which must then not be touched again.
    [[nodiscard]] bool StorePosition(quint8 value);
    void FitSizePolicy();

    TQuorRotationBtn& q;

    TQuorRotationBtn::Torientation Forientation = TQuorRotationBtn::orVertical;
    ClassLib::TColor Fbordercolor1 = ClassLib::clDarkGrey;
    ClassLib::TColor Fbordercolor2 = ClassLib::clGray;
    ClassLib::TColor FBGcolor = ClassLib::clSilver;
    quint8 Fborderwidth = 2;
    quint8 Fnotchwidth = 5;
    quint8 FnotchSpacing = 5;
    ClassLib::TColor FnotchColor = ClassLib::clBlack;
    quint8 Fposition = 0;
    quint8 Fmaximum = 10;
    quint8 Fpixelratio = 10;

    // The offscreen face: the control's own surface, which reaches the screen only when a paint
    // copies it there, so a face composed on it is never seen half drawn. Absent until the first
    // paint.
    ClassLib::TBitmap* FBitmap = nullptr;
    ClassLib::TWheelFace FFace;
    bool FDragging = false;
    std::int32_t FLastX = 0;
    std::int32_t FLastY = 0;
    // Positions 0 .. Fmaximum a whole step apart; the control's own rules (a position past the
    // maximum, the byte) stay here, the wheel's in the model.
    ClassLib::TWheelModel FModel;
};
