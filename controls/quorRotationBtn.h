// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QSize>
#include <memory>

#include "platform/glue/GraphicControl.h"
#include "platform/pixels/Color.h"
#include "quorrotationbtn_export.h"

class TQuorRotationBtnPrivate;

/**
 * A thumbwheel: a ribbed wheel seen from the side, turned by dragging along its axis.
 *
 * Mouse travel becomes a pixel offset; every #pixelratio pixels of it make one whole #position,
 * from 0 to #maximum. Keys, scrolling, touch and assistive technology turn it too, each through the
 * same rule as a drag. Each change of position the user makes raises onChange(); every change,
 * the program's included, raises positionChanged().
 *
 * The byte-sized values (#borderwidth, #notchwidth, #notchSpacing, #position, #maximum,
 * #pixelratio) are bytes to the C++ setters, which keep the low 8 bits of what they are given, and
 * `int` to Qt's property system, which holds a value outside 0 to 255 to the nearest end.
 *
 * Any handler of the wheel's signals may delete the wheel, at once or with deleteLater(), or its
 * window: the wheel then skips the rest of what it was doing.
 */
class QUORROTATIONBTN_EXPORT TQuorRotationBtn : public ClassLib::TGraphicControl {
    Q_OBJECT
    /// The axis along which the wheel turns. Setting it swaps the width and height when they
    /// disagree with it.
    Q_PROPERTY(Torientation orientation READ orientation WRITE setOrientation)
    /// Whether the wheel is shown.
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
    /// Whether the wheel takes input; a disabled wheel looks the same.
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    /// The colour of the bevel's top and left edges.
    Q_PROPERTY(ClassLib::TColor bordercolor1 READ bordercolor1 WRITE setBordercolor1)
    /// The colour of the bevel's bottom and right edges.
    Q_PROPERTY(ClassLib::TColor bordercolor2 READ bordercolor2 WRITE setBordercolor2)
    /// The colour of the face between the ribs.
    Q_PROPERTY(ClassLib::TColor BGcolor READ BGcolor WRITE setBGcolor)
    /// The width of the bevel in pixels; 0 unless less than half the wheel's width.
    Q_PROPERTY(int borderwidth READ borderwidth WRITE writeBorderwidth)
    /// The width of each rib, measured along the wheel's surface.
    Q_PROPERTY(int notchwidth READ notchwidth WRITE writeNotchwidth)
    /// The space between two ribs, measured along the wheel's surface.
    Q_PROPERTY(int notchSpacing READ notchSpacing WRITE writeNotchSpacing)
    /// The colour of the ribs.
    Q_PROPERTY(ClassLib::TColor notchColor READ notchColor WRITE setNotchColor)
    /// The whole position the wheel is turned to.
    Q_PROPERTY(int position READ position WRITE writePosition NOTIFY positionChanged)
    /// The largest position the user can turn the wheel to.
    Q_PROPERTY(int maximum READ maximum WRITE writeMaximum)
    /// Pixels of travel per position; 0 counts as 1.
    Q_PROPERTY(int pixelratio READ pixelratio WRITE writePixelratio)

  public:
    /// The axis along which a wheel turns. Code names the values through the class, as
    /// `TQuorRotationBtn::orVertical`; a layout names them as text.
    enum Torientation {
        orHorizontal = 0,  ///< Turned by left and right travel; right turns it forward.
        orVertical = 1     ///< Turned by up and down travel; up turns it forward.
    };
    Q_ENUM(Torientation)

    /// Makes a vertical wheel of 30 × 120 pixels at position 0 of 10, 10 pixels to a position, a
    /// child of @p AOwner when one is given.
    explicit TQuorRotationBtn(QWidget* AOwner = nullptr);
    ~TQuorRotationBtn() override;

    /// The axis along which the wheel turns.
    Torientation orientation() const;
    /// The colour of the bevel's top and left edges.
    ClassLib::TColor bordercolor1() const;
    /// The colour of the bevel's bottom and right edges.
    ClassLib::TColor bordercolor2() const;
    /// The colour of the face between the ribs.
    ClassLib::TColor BGcolor() const;
    /// The width of the bevel in pixels.
    quint8 borderwidth() const;
    /// The width of each rib along the wheel's surface.
    quint8 notchwidth() const;
    /// The space between two ribs along the wheel's surface.
    quint8 notchSpacing() const;
    /// The colour of the ribs.
    ClassLib::TColor notchColor() const;
    /// The whole position the wheel is turned to; above #maximum only when the program set it so.
    quint8 position() const;
    /// The largest position the user can turn the wheel to.
    quint8 maximum() const;
    /// Pixels of travel per position.
    quint8 pixelratio() const;

    /// Sets the axis, swapping the width and height when they disagree with it (a square wheel
    /// keeps its size), and repaints.
    void setOrientation(Torientation value);
    /// Sets the colour of the bevel's top and left edges and repaints.
    void setBordercolor1(ClassLib::TColor value);
    /// Sets the colour of the bevel's bottom and right edges and repaints.
    void setBordercolor2(ClassLib::TColor value);
    /// Sets the colour of the face and repaints.
    void setBGcolor(ClassLib::TColor value);
    /// Sets the bevel's width if it is less than half the wheel's width, else 0, and repaints.
    void setBorderwidth(quint8 value);
    /// Sets the width of each rib and repaints.
    void setNotchwidth(quint8 value);
    /// Sets the space between ribs and repaints.
    void setNotchSpacing(quint8 value);
    /// Sets the colour of the ribs and repaints.
    void setNotchColor(ClassLib::TColor value);
    /// Turns the wheel to the first pixel of @p value and repaints. It is not held to #maximum and
    /// raises positionChanged() when the position changes, but never onChange().
    void setPosition(quint8 value);
    /// Sets the largest position, lowering the position to it if it is above, and repaints. No
    /// onChange().
    void setMaximum(quint8 value);
    /// Sets the pixels of travel per position, keeping the position, and repaints.
    void setPixelratio(quint8 value);

    /// Composes the face and shows it with one copy, raising onButtonPaint() in between.
    void PaintButton();

    /// 30 × 120 pixels when vertical, 120 × 30 when horizontal.
    QSize sizeHint() const override;
    /// Room for the bevels, and along the axis for one rib with its spacing on either side.
    QSize minimumSizeHint() const override;

  Q_SIGNALS:
    /// The pointer entered the wheel (not raised while the wheel is being designed).
    void OnEnter(QObject* sender);
    /// The pointer left the wheel (not raised while the wheel is being designed).
    void OnLeave(QObject* sender);
    /// The user turned the wheel to a new @p position: by a drag, a key, scrolling, touch or
    /// assistive technology. Raised before the wheel repaints.
    void onChange(QObject* sender, quint8 position);
    /// The face is composed but not yet shown.
    void onButtonPaint(QObject* sender);
    /// The position changed, the program's change as well as the user's, for property bindings
    /// and for connections to `int` slots such as QSpinBox::setValue.
    void positionChanged(int position);

  protected:
    /// @cond INTERNAL
    void Paint() override;
    void MouseDown(ClassLib::TMouseButton Button, ClassLib::TShiftState Shift, int X, int Y) override;
    void MouseMove(ClassLib::TShiftState Shift, int X, int Y) override;
    void MouseUp(ClassLib::TMouseButton Button, ClassLib::TShiftState Shift, int X, int Y) override;
    void CMMouseEnter() override;
    void CMMouseLeave() override;
    void KeyDown(std::uint16_t& Key, ClassLib::TShiftState Shift) override;
    bool DoMouseWheel(ClassLib::TShiftState Shift, const ClassLib::TScrollDelta& Delta) override;
    void FocusChanged() override;
    /// @endcond

  private:
    friend class TQuorRotationBtnPrivate;

    // Qt's property system writes through these, which hold the value to 0..255 before the setter.
    void writeBorderwidth(int value);
    void writeNotchwidth(int value);
    void writeNotchSpacing(int value);
    void writePosition(int value);
    void writeMaximum(int value);
    void writePixelratio(int value);

    std::unique_ptr<TQuorRotationBtnPrivate> d;
};
