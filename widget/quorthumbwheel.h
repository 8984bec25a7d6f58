// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractSlider>
#include <QColor>
#include <QSize>
#include <memory>

#include "quorrotationbtn_export.h"

class QuorThumbWheelPrivate;

/**
 * A thumbwheel with QAbstractSlider's contract: a ribbed wheel seen from the side, turned by
 * dragging along its axis, by keys and by the scroll wheel as a QSlider is.
 *
 * Every pixelsPerStep() pixels of travel along the axis make one singleStep(); the ribs roll pixel by
 * pixel under the pointer while the value moves by whole steps. Up turns a vertical wheel towards
 * its maximum and right a horizontal one, the other way when one of invertedControls() and
 * invertedAppearance() is set. Under Qt::RightToLeft a horizontal wheel turns the other way again, for
 * drags as for the Left and Right keys, as a QSlider's handle does. With wrapping(), the value goes on
 * from the minimum past the maximum and back. With a mass(), a wheel released while moving keeps
 * turning and slows to rest; with springsBack() it returns to its restValue() when released.
 *
 * The colours follow the widget's palette until the program sets them. With focus the wheel shows a
 * ring inside its bevel in the palette's Highlight colour. As a QSlider, it takes QSizePolicy::Expanding
 * along its axis and QSizePolicy::Fixed across it (turned by setOrientation()), until the program sets
 * a policy of its own.
 *
 * A style sheet's margin, border, background and padding make a box around the wheel's face, as for
 * any QWidget; the face fills the rectangle inside the padding, and the size hints grow by the box.
 * Without them the face covers the whole widget.
 */
class QUORROTATIONBTN_EXPORT QuorThumbWheel : public QAbstractSlider {
    Q_OBJECT
    /// Pixels of travel per singleStep(), held to 1..1000; 10 by default.
    Q_PROPERTY(int pixelsPerStep READ pixelsPerStep WRITE setPixelsPerStep)
    /// The width of the bevel in pixels, held to 0..16777215 (the most a widget is wide); 2 by default.
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    /// The width of each rib along the wheel's surface, held to 0..16777215; 5 by default.
    Q_PROPERTY(int notchWidth READ notchWidth WRITE setNotchWidth)
    /// The space between two ribs along the wheel's surface, held to 0..16777215; 5 by default.
    Q_PROPERTY(int notchSpacing READ notchSpacing WRITE setNotchSpacing)
    /// The colour of the face between the ribs; the palette's Button colour until set.
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE setBackgroundColor RESET resetBackgroundColor)
    /// The colour of the bevel's top and left edges; the palette's Shadow colour until set.
    Q_PROPERTY(QColor bevelTopLeftColor READ bevelTopLeftColor WRITE setBevelTopLeftColor RESET
                   resetBevelTopLeftColor)
    /// The colour of the bevel's bottom and right edges; the palette's Dark colour until set.
    Q_PROPERTY(QColor bevelBottomRightColor READ bevelBottomRightColor WRITE setBevelBottomRightColor RESET
                   resetBevelBottomRightColor)
    /// The colour of the ribs; the palette's ButtonText colour until set.
    Q_PROPERTY(QColor notchColor READ notchColor WRITE setNotchColor RESET resetNotchColor)
    /// Whether the value goes on from the minimum past the maximum, and back; off by default.
    Q_PROPERTY(bool wrapping READ wrapping WRITE setWrapping)
    /// The flywheel's mass in seconds: the time in which a released wheel's speed falls to 1/e of
    /// what the hand gave it; 0 (off) by default, at most 100.
    Q_PROPERTY(double mass READ mass WRITE setMass)
    /// Whether a released wheel returns to restValue(); off by default.
    Q_PROPERTY(bool springsBack READ springsBack WRITE setSpringsBack)
    /// The value a wheel that springs back returns to; 0 by default.
    Q_PROPERTY(int restValue READ restValue WRITE setRestValue)

  public:
    /// Makes a vertical wheel, a child of @p parent when one is given.
    explicit QuorThumbWheel(QWidget* parent = nullptr);
    /// Makes a wheel turned along @p orientation, a child of @p parent when one is given.
    explicit QuorThumbWheel(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~QuorThumbWheel() override;

    /// Pixels of travel per singleStep().
    int pixelsPerStep() const;
    /// Sets the pixels of travel per singleStep(), held to 1..1000, and repaints.
    void setPixelsPerStep(int pixels);
    /// The width of the bevel in pixels.
    int borderWidth() const;
    /// Sets the bevel's width, held to 0..16777215, and repaints.
    void setBorderWidth(int width);
    /// The width of each rib along the wheel's surface.
    int notchWidth() const;
    /// Sets the width of each rib, held to 0..16777215, and repaints.
    void setNotchWidth(int width);
    /// The space between two ribs along the wheel's surface.
    int notchSpacing() const;
    /// Sets the space between ribs, held to 0..16777215, and repaints.
    void setNotchSpacing(int spacing);

    /// The colour of the face between the ribs.
    QColor backgroundColor() const;
    /// Sets the face's colour, which then no longer follows the palette, and repaints.
    void setBackgroundColor(const QColor& color);
    /// Makes the face's colour follow the palette's Button colour again.
    void resetBackgroundColor();
    /// The colour of the bevel's top and left edges.
    QColor bevelTopLeftColor() const;
    /// Sets the colour of the bevel's top and left edges, which then no longer follows the palette.
    void setBevelTopLeftColor(const QColor& color);
    /// Makes the colour of the bevel's top and left edges follow the palette's Shadow colour again.
    void resetBevelTopLeftColor();
    /// The colour of the bevel's bottom and right edges.
    QColor bevelBottomRightColor() const;
    /// Sets the colour of the bevel's bottom and right edges, which then no longer follows the palette.
    void setBevelBottomRightColor(const QColor& color);
    /// Makes the colour of the bevel's bottom and right edges follow the palette's Dark colour again.
    void resetBevelBottomRightColor();
    /// The colour of the ribs.
    QColor notchColor() const;
    /// Sets the ribs' colour, which then no longer follows the palette, and repaints.
    void setNotchColor(const QColor& color);
    /// Makes the ribs' colour follow the palette's ButtonText colour again.
    void resetNotchColor();

    /// Whether the value goes on from the minimum past the maximum, and back.
    bool wrapping() const;
    /// Sets whether the value wraps around at the ends of the range.
    void setWrapping(bool on);
    /// The flywheel's mass in seconds; 0 when the wheel stops as soon as it is released.
    double mass() const;
    /// Sets the flywheel's mass in seconds, held to 0..100.
    void setMass(double seconds);
    /// Whether a released wheel returns to restValue().
    bool springsBack() const;
    /// Sets whether a released wheel returns to restValue().
    void setSpringsBack(bool on);
    /// The value a wheel that springs back returns to.
    int restValue() const;
    /// Sets the value a wheel that springs back returns to.
    void setRestValue(int value);

    /// 30 × 120 pixels when vertical, 120 × 30 when horizontal, and the box a style sheet gives around it.
    QSize sizeHint() const override;
    /// Room for the bevels, and along the axis for one rib with its spacing on either side, and the box
    /// a style sheet gives around them.
    QSize minimumSizeHint() const override;

  protected:
    /// @cond INTERNAL
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void sliderChange(SliderChange change) override;
    /// @endcond

  private:
    friend class QuorThumbWheelPrivate;
    std::unique_ptr<QuorThumbWheelPrivate> d;
};
