// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QQuickItem>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/WheelModel.h"
#include "platform/glue/WheelPaletteRoles.h"
#include "platform/input/FirstFinger.h"
#include "platform/input/MotionDriver.h"
#include "platform/input/PointerTravel.h"
#include "platform/input/WheelHand.h"

// The thumbwheel's face and input as a Qt Quick item: a ribbed roller that turns by steps when dragged
// along its axis. Its face is the wheels' shared composition at the window's device pixels, shown
// unsmoothed, in the colours of the palette the scene gives the item. The control ThumbWheel holds
// it as its content item and gives it its focus, mirroring and wheel policy.
class QuorThumbWheelItem : public QQuickItem, private ClassLib::TWheelHand {
    Q_OBJECT
    QML_NAMED_ELEMENT(ThumbWheelFace)
    Q_PROPERTY(double from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(double to READ to WRITE setTo NOTIFY toChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double stepSize READ stepSize WRITE setStepSize NOTIFY stepSizeChanged)
    // The names under which Qt Quick's accessibility reads a slider's range.
    Q_PROPERTY(double minimumValue READ from NOTIFY fromChanged DESIGNABLE false)
    Q_PROPERTY(double maximumValue READ to NOTIFY toChanged DESIGNABLE false)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)
    // Where the hand has the wheel, 0 at `from` and 1 at `to`: the value's place, or during a drag
    // without `live` the step under the hand.
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    // The position as the eye reads it: from the top of a vertical wheel, from the right of a
    // mirrored one.
    Q_PROPERTY(double visualPosition READ visualPosition NOTIFY visualPositionChanged)
    // A right-to-left layout: a horizontal wheel turns the other way for drags and Left and Right.
    Q_PROPERTY(bool mirrored READ isMirrored WRITE setMirrored NOTIFY mirroredChanged)
    // Whether scrolling turns the wheel; otherwise the scroll goes on to the items beneath it.
    Q_PROPERTY(bool wheelEnabled READ isWheelEnabled WRITE setWheelEnabled NOTIFY wheelEnabledChanged)
    // Whether the face shows the focus, as a ring in the palette's highlight.
    Q_PROPERTY(bool focusShown READ focusShown WRITE setFocusShown NOTIFY lookChanged)
    // The palette of the control that holds the face, whose style's colours an item inside the
    // control does not inherit; without one the face takes its own.
    Q_PROPERTY(
        QObject* controlPalette READ controlPalette WRITE setControlPalette NOTIFY controlPaletteChanged)
    Q_PROPERTY(int pixelsPerStep READ pixelsPerStep WRITE setPixelsPerStep NOTIFY pixelsPerStepChanged)
    Q_PROPERTY(bool wrap READ wrap WRITE setWrap NOTIFY wrapChanged)
    Q_PROPERTY(double mass READ mass WRITE setMass NOTIFY massChanged)
    Q_PROPERTY(bool springsBack READ springsBack WRITE setSpringsBack NOTIFY springsBackChanged)
    Q_PROPERTY(double restValue READ restValue WRITE setRestValue NOTIFY restValueChanged)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY lookChanged)
    Q_PROPERTY(int notchWidth READ notchWidth WRITE setNotchWidth NOTIFY lookChanged)
    Q_PROPERTY(int notchSpacing READ notchSpacing WRITE setNotchSpacing NOTIFY lookChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor RESET resetBackgroundColor
                   NOTIFY lookChanged)
    Q_PROPERTY(QColor bevelTopLeftColor READ bevelTopLeftColor WRITE setBevelTopLeftColor RESET
                   resetBevelTopLeftColor NOTIFY lookChanged)
    Q_PROPERTY(QColor bevelBottomRightColor READ bevelBottomRightColor WRITE setBevelBottomRightColor RESET
                   resetBevelBottomRightColor NOTIFY lookChanged)
    Q_PROPERTY(QColor notchColor READ notchColor WRITE setNotchColor RESET resetNotchColor NOTIFY lookChanged)

  public:
    explicit QuorThumbWheelItem(QQuickItem* parent = nullptr);
    ~QuorThumbWheelItem() override;

    double from() const { return from_; }
    void setFrom(double from);
    double to() const { return to_; }
    void setTo(double to);
    double value() const { return model_.Value(); }
    void setValue(double value);
    double stepSize() const { return stepSize_; }
    void setStepSize(double step);
    Qt::Orientation orientation() const { return orientation_; }
    void setOrientation(Qt::Orientation orientation);
    bool isPressed() const { return pressed_; }
    bool live() const { return live_; }
    void setLive(bool live);
    double position() const { return position_; }
    double visualPosition() const;
    bool isMirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);
    bool isWheelEnabled() const { return wheelEnabled_; }
    void setWheelEnabled(bool enabled);
    bool focusShown() const { return focusShown_; }
    void setFocusShown(bool shown);
    QObject* controlPalette() const { return controlPalette_; }
    void setControlPalette(QObject* palette);
    int pixelsPerStep() const { return model_.Travel().PixelsPerStep(); }
    void setPixelsPerStep(int pixels);
    bool wrap() const { return model_.Travel().Wrapping(); }
    void setWrap(bool wrap);
    double mass() const { return mass_; }
    void setMass(double seconds);
    bool springsBack() const { return springsBack_; }
    void setSpringsBack(bool on);
    double restValue() const { return restValue_; }
    void setRestValue(double value);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);
    int notchWidth() const { return notchWidth_; }
    void setNotchWidth(int width);
    int notchSpacing() const { return notchSpacing_; }
    void setNotchSpacing(int spacing);
    QColor backgroundColor() const { return Colour(background_, WheelPaletteRoles::kBackground); }
    void setBackgroundColor(const QColor& color) { SetColour(background_, color); }
    void resetBackgroundColor() { SetColour(background_, std::nullopt); }
    QColor bevelTopLeftColor() const { return Colour(bevelTopLeft_, WheelPaletteRoles::kBevelTopLeft); }
    void setBevelTopLeftColor(const QColor& color) { SetColour(bevelTopLeft_, color); }
    void resetBevelTopLeftColor() { SetColour(bevelTopLeft_, std::nullopt); }
    QColor bevelBottomRightColor() const {
        return Colour(bevelBottomRight_, WheelPaletteRoles::kBevelBottomRight);
    }
    void setBevelBottomRightColor(const QColor& color) { SetColour(bevelBottomRight_, color); }
    void resetBevelBottomRightColor() { SetColour(bevelBottomRight_, std::nullopt); }
    QColor notchColor() const { return Colour(notch_, WheelPaletteRoles::kNotch); }
    void setNotchColor(const QColor& color) { SetColour(notch_, color); }
    void resetNotchColor() { SetColour(notch_, std::nullopt); }

    // One step towards `to`, or towards `from`, as a program's change: moved() is not emitted.
    Q_INVOKABLE void increase();
    Q_INVOKABLE void decrease();
    // The value of the step nearest `position` (0 at `from`, 1 at `to`).
    Q_INVOKABLE double valueAt(double position) const { return model_.ValueAt(position); }

  signals:
    void fromChanged();
    void toChanged();
    void valueChanged();
    void stepSizeChanged();
    void orientationChanged();
    void pressedChanged();
    void liveChanged();
    void positionChanged();
    void visualPositionChanged();
    void mirroredChanged();
    void wheelEnabledChanged();
    void controlPaletteChanged();
    void pixelsPerStepChanged();
    void wrapChanged();
    void massChanged();
    void springsBackChanged();
    void restValueChanged();
    void lookChanged();
    // The user turned the wheel: by hand, by finger, by keys, by scrolling or by its flywheel; during
    // a drag without `live`, each time the step under the hand changes.
    void moved();

  protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    friend struct QuorThumbWheelItemProbe;

    QColor Colour(const std::optional<QColor>& set, QPalette::ColorRole role) const;
    // The colour of a role in the palette the item takes from the scene, its disabled group when
    // the item is disabled.
    QColor SceneColour(QPalette::ColorRole role) const;
    QColor ReadSceneColour(QPalette::ColorRole role) const;
    void FitDirection();
    // The position follows the hand while it holds the wheel and the value otherwise; answers
    // whether it moved.
    bool FollowPosition();
    void SetColour(std::optional<QColor>& colour, std::optional<QColor> to);
    void SetAppearance(int& length, int to);

    void FitRange();

    // Every change of value goes through here: it emits valueChanged, and moved() for the user's.
    void ChangeValue(double value, bool byUser);
    // The hand (or a finger) takes the wheel (its control takes the focus), turns it by pixels towards `to`,
    // and lets go.
    bool MayTake() const override { return !pressed_; }
    void Take() override;
    void SlideBy(QPoint motion) override;
    void MoveBy(std::int64_t pixels);
    void LetGo() override;
    // Pixels of travel towards `to` for a pointer's motion along the axis.
    std::int64_t TravelOf(QPoint motion) const;
    // A key or scroll turns the wheel by whole steps, going on from the other end when it wraps.
    void TurnBySteps(std::int64_t steps);
    void TurnToStep(std::int64_t step);
    void Settle();

    // The wheel is disabled: what turns it by itself stops, and it rests there as at the motion's end.
    void HaltMotion();
    void Frame();

    double from_ = 0.0;
    double to_ = 100.0;
    double stepSize_ = 1.0;
    Qt::Orientation orientation_ = Qt::Vertical;
    bool pressed_ = false;
    bool live_ = true;
    double position_ = 0.0;
    bool mirrored_ = false;
    bool wheelEnabled_ = false;
    bool focusShown_ = false;
    QPointer<QObject> controlPalette_;
    // The scene's colours as last read, kept until the look changes: a drag paints every step, and
    // reading a palette by the names of its roles took a tenth of each step.
    mutable std::vector<std::pair<QPalette::ColorRole, QColor>> sceneColours_;
    double mass_ = 0.0;
    bool springsBack_ = false;
    double restValue_ = 0.0;
    int borderWidth_ = 2;
    int notchWidth_ = 5;
    int notchSpacing_ = 5;
    std::optional<QColor> background_, bevelTopLeft_, bevelBottomRight_, notch_;

    // The value, the ribs and every rule that turns them.
    ClassLib::TWheelModel model_;
    ClassLib::TMotionDriver motion_{model_, [this] { Frame(); }};

    ClassLib::TPointerTravel pointer_;
    ClassLib::TFirstFinger finger_;
};
