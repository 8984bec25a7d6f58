// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/glue/MouseCapture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ClassLib {

// Tracks the window and button of a press from the events passed in, so that Cancel can later end
// that press with a release of its own.
void TMouseCapture::Observe(QObject* receiver, const QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return;
    // Only a QWindow passes, which makes the cast below valid.
    if (!receiver->isWindowType()) return;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    // True only for the first button down: with left held, a right press has both in buttons(), so
    // left stays recorded.
    if (type == QEvent::MouseButtonPress && mouse.buttons() == mouse.button()) {
        pressedWindow_ = static_cast<QWindow*>(receiver);
        pressedButton_ = mouse.button();
    } else if (type == QEvent::MouseButtonRelease && mouse.buttons() == Qt::NoButton) {
        pressedWindow_ = nullptr;
    }
}

void TMouseCapture::Cancel() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    QWindow* window = pressedWindow_;
    if (!window) return;
    // Cleared before sending, so a Cancel made while the release is handled sends no second one.
    pressedWindow_ = nullptr;
    const QPointF outside(-1, -1);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, window->mapToGlobal(outside), pressedButton_,
                        Qt::NoButton, QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(window, &release);
}

}  // namespace ClassLib
