// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/glue/Form.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/glue/PaletteColors.h"

namespace ClassLib {

TForm::TForm(QWidget* parent) : QWidget(parent) {
    SetColor(clBtnFace);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    ShowColor();
}

void TForm::ShowColor() {
    QPalette face = palette();
    face.setColor(QPalette::Window, ToQColor(color_));
    setPalette(face);
    setAutoFillBackground(true);
}

// Qt 6.4's own setTabOrder leaves the chain as it was when the control to be followed is the last
// one in it, so while the order is set a stand-in ends the chain.
void TForm::SetTabOrder(std::initializer_list<QWidget*> order) {
    QWidget standIn(this);
    standIn.setFocusPolicy(Qt::TabFocus);
    QWidget* previous = nullptr;
    for (QWidget* next : order) {
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void TForm::Loaded() {
    const QScreen* where = screen();
    Loaded(where ? static_cast<int>(where->logicalDotsPerInch() + 0.5) : 96);
}

void TForm::Loaded(int dpi) {
    const TLayoutScale scale = LayoutScaleFor(dpi);
    outerSize_ = QSize(scale.Scaled(width()), scale.Scaled(height()));
    resize(outerSize_);
    // A child's own font is held in pixels, so its text keeps to the layout's scale whatever the
    // screen's DPI; a child without one shows the window's.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->setGeometry(scale.Scaled(child->geometry()));
        if (child->testAttribute(Qt::WA_SetFont)) child->setFont(scale.Scaled(child->font()));
    }
}

void TForm::setVisible(bool visible) {
    if (visible && !placed_ && isWindow()) {
        placed_ = true;
        PlaceOnScreen();
    }
    QWidget::setVisible(visible);
}

bool TForm::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::ApplicationPaletteChange:
            // A system colour is the desktop's, which may change while the window is open.
            if (IsSystemColor(color_)) ShowColor();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (placed_ && isWindow()) FollowFrame();
            break;
        default:
            break;
    }
    return handled;
}

void TForm::PlaceOnScreen() {
    if (outerSize_.isEmpty()) outerSize_ = size();
    QPoint place(left_, top_);
    if (const QScreen* where = screen()) {
        const QRect available = where->availableGeometry();
        place.setX(std::clamp(left_, available.left(),
                              std::max(available.left(), available.right() + 1 - outerSize_.width())));
        place.setY(std::clamp(top_, available.top(),
                              std::max(available.top(), available.bottom() + 1 - outerSize_.height())));
    }
    // The frame is unknown until the window manager has framed the shown window, so the client area
    // takes the whole outer size until then. Moved before it is first shown, a window's position is
    // its frame's.
    frame_ = QRect(place, outerSize_);
    resize(outerSize_);
    move(place);
}

// A window manager frames a window after it is shown, and may frame it anew later: each time the
// frame's margins change, the frame keeps its place and outer size and the client area takes what
// the margins leave. Otherwise the frame is wherever the user has put it.
void TForm::FollowFrame() {
    const QWindow* handle = windowHandle();
    if (!handle) return;
    const QMargins margins = handle->frameMargins();
    if (margins == frameMargins_) {
        frame_ = frameGeometry();
        return;
    }
    frameMargins_ = margins;
    setGeometry(frame_ - margins);
}

}  // namespace ClassLib
