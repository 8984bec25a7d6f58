// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/glue/GraphicControl.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRectF>
#include <optional>
#include <utility>

#include "platform/glue/ErrorReport.h"
#include "platform/glue/GraphicControl_p.h"
#include "platform/glue/ShiftStateOf.h"
#include "platform/pixels/DeviceLength.h"

namespace ClassLib {

namespace {

std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return mbLeft;
        case Qt::RightButton:
            return mbRight;
        case Qt::MiddleButton:
            return mbMiddle;
        default:
            return std::nullopt;
    }
}

QPoint ControlPoint(const QMouseEvent& event) {
    return event.position().toPoint();
}

}  // namespace

TGraphicControl::TGraphicControl(QWidget* AOwner)
    : QWidget(AOwner), d(std::make_unique<TGraphicControlPrivate>(*this)) {
    // Every pixel comes from the surface, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(true);
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::SetWidth(int AWidth) {
    resize(AWidth, height());
}

void TGraphicControl::SetHeight(int AHeight) {
    resize(width(), AHeight);
}

void TGraphicControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    setGeometry(ALeft, ATop, AWidth, AHeight);
}

TCanvas& TGraphicControl::Canvas() {
    PrepareCanvas();
    FitSurface();
    return d->canvas_;
}

TBitmap& TGraphicControl::Surface() {
    FitSurface();
    return d->surface_;
}

const TBitmap& TGraphicControl::Surface() const {
    return d->surface_;
}

TComponentState TGraphicControl::ComponentState() const {
    return d->componentState_;
}

void TGraphicControl::SetComponentState(TComponentState state) {
    d->componentState_ = state;
}

double TGraphicControl::SurfaceRatio() const {
    return d->surfaceRatio_;
}

// Asking Qt for the ratio looks for the widget's screen, too dear for every drawing; the ratio is
// read again whenever it may have changed, and by every paint.
void TGraphicControl::FollowDeviceRatio() {
    d->surfaceRatio_ = d->devicePixels_ ? devicePixelRatioF() : 1.0;
}

void TGraphicControl::ComposeAtDevicePixels() {
    d->devicePixels_ = true;
    FollowDeviceRatio();
    d->surfaceAhead_ = false;
    update();
}

bool TGraphicControl::FitSurface() {
    const double ratio = SurfaceRatio();
    const int deviceWidth = DeviceLength(width(), ratio);
    const int deviceHeight = DeviceLength(height(), ratio);
    if (d->surface_.Width() == deviceWidth && d->surface_.Height() == deviceHeight) return false;
    d->surface_.SetSize(deviceWidth, deviceHeight);
    return true;
}

void TGraphicControl::ShowSurface() {
    ShowControlArea(rect());
}

void TGraphicControl::ShowSurface(const TRect& area) {
    const QRect inSurface(area.Left, area.Top, area.Width(), area.Height());
    const double ratio = SurfaceRatio();
    // Qt repaints in control pixels; a control pixel partly covered by the area is repainted whole.
    ShowControlArea(ratio == 1.0 ? inSurface
                                 : QRectF(inSurface.x() / ratio, inSurface.y() / ratio,
                                          inSurface.width() / ratio, inSurface.height() / ratio)
                                       .toAlignedRect());
}

// Until the next paint, each request widens the one rectangle asked for, and only what lies outside
// it costs a new request to Qt. During a paint the surface is copied once Paint has finished. A
// control that is not shown ignores the request.
void TGraphicControl::ShowControlArea(const QRect& area) {
    if (d->painting_) return;
    const QRect changed = area & rect();
    if (changed.isEmpty() || (d->surfaceAhead_ && d->toShow_.contains(changed))) return;
    d->toShow_ = d->surfaceAhead_ ? d->toShow_ | changed : changed;
    d->surfaceAhead_ = true;
    update(d->toShow_);
}

void TGraphicControl::MouseDown(TMouseButton, TShiftState, int, int) {}

void TGraphicControl::MouseMove(TShiftState, int, int) {}

void TGraphicControl::MouseUp(TMouseButton, TShiftState, int, int) {}

bool TGraphicControl::event(QEvent* event) {
    switch (event->type()) {
        // What the screen needs now is for Paint to say, whatever was drawn before.
        case QEvent::Show:
            WatchWindow();
            FollowDeviceRatio();
            d->surfaceAhead_ = false;
            break;
        case QEvent::ParentChange:
            FollowDeviceRatio();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
            d->surfaceAhead_ = false;
            break;
        // The window went to another screen or its screen's scale changed: a surface at device
        // pixels is composed again at the new ratio.
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            FollowDeviceRatio();
            d->surfaceAhead_ = false;
            update();
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            d->TouchEvent(static_cast<QTouchEvent*>(event));
            return true;
        default:
            break;
    }
    return QWidget::event(event);
}

// The window system tells only the window when part of it must be drawn again, uncovered for
// instance; Qt would answer from the pixels it keeps, but the control is painted afresh.
void TGraphicControl::WatchWindow() {
    QWindow* shownIn = window()->windowHandle();
    if (shownIn == d->watchedWindow_) return;
    if (d->watchedWindow_) d->watchedWindow_->removeEventFilter(this);
    d->watchedWindow_ = shownIn;
    if (shownIn) shownIn->installEventFilter(this);
}

bool TGraphicControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == d->watchedWindow_ && d->watchedWindow_->isExposed()) {
        d->surfaceAhead_ = false;
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void TGraphicControl::paintEvent(QPaintEvent*) {
    FollowDeviceRatio();
    // A surface the system cannot give is reported as an error of the paint, which then stops.
    bool fits = false;
    bool resized = false;
    RunReportingErrors([&] {
        resized = FitSurface();
        fits = true;
    });
    if (!fits) return;
    if (resized) d->surfaceAhead_ = false;
    if (!d->surfaceAhead_) {
        const QPointer<TGraphicControl> alive(this);
        d->painting_ = true;
        RunReportingErrors([this] { Paint(); });
        if (!alive) return;
        d->painting_ = false;
    }
    d->surfaceAhead_ = false;
    if (d->surface_.Width() == 0 || d->surface_.Height() == 0) return;
    // Read through the const bitmap, so that showing the pixels does not count as changing them.
    QImage image(reinterpret_cast<const uchar*>(std::as_const(d->surface_).ScanLine(0)), d->surface_.Width(),
                 d->surface_.Height(), d->surface_.Width() * 4, QImage::Format_RGB32);
    // At the surface's own ratio Qt copies it pixel for pixel, at any device-pixel ratio.
    image.setDevicePixelRatio(SurfaceRatio());
    QPainter(this).drawImage(0, 0, image);
}

void TGraphicControl::mousePressEvent(QMouseEvent* event) {
    const std::optional<TMouseButton> button = ButtonOf(event->button());
    if (!button) return;
    const QPoint at = ControlPoint(*event);
    RunReportingErrors(
        [&] { MouseDown(*button, ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y()); });
}

void TGraphicControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = ControlPoint(*event);
    RunReportingErrors(
        [&] { MouseMove(ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y()); });
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<TMouseButton> button = ButtonOf(event->button());
    if (!button) return;
    const QPoint at = ControlPoint(*event);
    RunReportingErrors(
        [&] { MouseUp(*button, ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y()); });
}

void TGraphicControl::enterEvent(QEnterEvent*) {
    RunReportingErrors([this] { CMMouseEnter(); });
}

void TGraphicControl::leaveEvent(QEvent*) {
    RunReportingErrors([this] { CMMouseLeave(); });
}

}  // namespace ClassLib
