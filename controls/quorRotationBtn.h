// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QSize>
#include <cstdint>
#include <memory>

#include "controls/WheelFace.h"
#include "controls/WheelInput.h"
#include "platform/glue/GraphicControl.h"
#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Color.h"

// A ribbed wheel seen from the side, turned by dragging along its axis. Mouse travel becomes a
// pixel offset; every `pixelratio` pixels of it make one whole `position`, 0 to `maximum`. Keys,
// scrolling, touch and assistive technology turn it too, each through the same rule as a drag.
class TQuorRotationBtn : public ClassLib::TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(Torientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(ClassLib::TColor bordercolor1 READ bordercolor1 WRITE setBordercolor1)
    Q_PROPERTY(ClassLib::TColor bordercolor2 READ bordercolor2 WRITE setBordercolor2)
    Q_PROPERTY(ClassLib::TColor BGcolor READ BGcolor WRITE setBGcolor)
    // The byte-sized values are published as int, which Qt Designer's property editor can edit.
    Q_PROPERTY(int borderwidth READ borderwidth WRITE setBorderwidth)
    Q_PROPERTY(int notchwidth READ notchwidth WRITE setNotchwidth)
    Q_PROPERTY(int notchSpacing READ notchSpacing WRITE setNotchSpacing)
    Q_PROPERTY(ClassLib::TColor notchColor READ notchColor WRITE setNotchColor)
    Q_PROPERTY(int position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int pixelratio READ pixelratio WRITE setPixelratio)

  public:
    // Registered, so a layout loaded at run time names the orientations as text, and generated
    // code names them through the class, as TQuorRotationBtn::orVertical.
    enum Torientation { orHorizontal = 0, orVertical = 1 };
    Q_ENUM(Torientation)

    explicit TQuorRotationBtn(QWidget* AOwner = nullptr);
    ~TQuorRotationBtn() override;

    Torientation orientation() const { return Forientation; }
    ClassLib::TColor bordercolor1() const { return Fbordercolor1; }
    ClassLib::TColor bordercolor2() const { return Fbordercolor2; }
    ClassLib::TColor BGcolor() const { return FBGcolor; }
    quint8 borderwidth() const { return Fborderwidth; }
    quint8 notchwidth() const { return Fnotchwidth; }
    quint8 notchSpacing() const { return FnotchSpacing; }
    ClassLib::TColor notchColor() const { return FnotchColor; }
    quint8 position() const { return Fposition; }
    quint8 maximum() const { return Fmaximum; }
    quint8 pixelratio() const { return Fpixelratio; }

    void setOrientation(Torientation value);
    void setBordercolor1(ClassLib::TColor value);
    void setBordercolor2(ClassLib::TColor value);
    void setBGcolor(ClassLib::TColor value);
    void setBorderwidth(quint8 value);
    void setNotchwidth(quint8 value);
    void setNotchSpacing(quint8 value);
    void setNotchColor(ClassLib::TColor value);
    void setPosition(quint8 value);
    void setMaximum(quint8 value);
    void setPixelratio(quint8 value);

    // Composes the face in FBitmap and shows it with one copy.
    void PaintButton();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void OnEnter(QObject* sender);
    void OnLeave(QObject* sender);
    void onChange(QObject* sender, quint8 position);
    void onButtonPaint(QObject* sender);
    // Every change of position, the program's as well as the user's, for property bindings.
    void positionChanged(quint8 position);

  protected:
    void Paint() override;
    void MouseDown(ClassLib::TMouseButton Button, ClassLib::TShiftState Shift, int X, int Y) override;
    void MouseMove(ClassLib::TShiftState Shift, int X, int Y) override;
    void MouseUp(ClassLib::TMouseButton Button, ClassLib::TShiftState Shift, int X, int Y) override;
    void CMMouseEnter() override;
    void CMMouseLeave() override;
    void KeyDown(std::uint16_t& Key, ClassLib::TShiftState Shift) override;
    bool DoMouseWheel(ClassLib::TShiftState Shift, const ClassLib::TScrollDelta& Delta) override;
    void FocusChanged() override;

  private:
    friend struct TQuorRotationBtnInspector;
    friend class TQuorRotationBtnAccessible;

    // The one rule that turns the wheel: the offset, held to its range, gives the position; onChange
    // is raised when that changed, and the face is painted at the new offset.
    void TurnTo(std::int32_t pixelPos);
    // Turns to the first pixel of a whole position, held to 0..maximum; a target the wheel is already
    // at changes nothing, and neither does anything during a drag.
    void TurnToPosition(int target);

    // Pixels of travel per position; a ratio of 0 counts as 1.
    std::int32_t EffectivePixelratio() const;
    std::int32_t PixelsForPosition(quint8 value) const;
    std::int32_t PixelRange() const;
    void StorePosition(quint8 value);
    void FitSizePolicy();

    Torientation Forientation = orVertical;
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

    std::unique_ptr<ClassLib::TBitmap> FBitmap;
    ClassLib::TWheelFace FFace;
    ClassLib::TScrollSteps FScroll;
    bool FDragging = false;
    std::int32_t FLastX = 0;
    std::int32_t FLastY = 0;
    std::int32_t FPixelPos = 0;
    std::int32_t FPixelMax = 0;
};

// Callers name the orientation as they did when it was declared beside the class.
using Torientation = TQuorRotationBtn::Torientation;
using enum TQuorRotationBtn::Torientation;
