#include "platform/glue/Form.h"

#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "platform/glue/PaletteColors.h"

TForm::TForm(QWidget* parent) : QWidget(parent) {
    SetColor(clBtnFace);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette face = palette();
    face.setColor(QPalette::Window, ToQColor(color));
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
    outerSize_ = QSize(scale.Apply(width()), scale.Apply(height()));
    if (scale.IsIdentity()) return;
    resize(outerSize_);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setGeometry(scale.Apply(child->geometry()));
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        PlaceOnScreen();
    }
}

void TForm::PlaceOnScreen() {
    if (outerSize_.isEmpty()) outerSize_ = size();
    // The frame is the window manager's; the client area gets what the stored outer size leaves.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(outerSize_ - frame);
    const QScreen* where = screen();
    if (!where) return;
    const QRect available = where->availableGeometry();
    const int left = std::clamp(left_, available.left(),
                                std::max(available.left(), available.right() + 1 - outerSize_.width()));
    const int top = std::clamp(top_, available.top(),
                               std::max(available.top(), available.bottom() + 1 - outerSize_.height()));
    move(left, top);
}
