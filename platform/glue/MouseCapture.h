// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QWindow>

class QEvent;

namespace ClassLib {

// Who holds the mouse. Besides an explicit grab, Qt gives every mouse event to the widget that took
// a press until the last button is released, an implicit grab that QWidget::mouseGrabber() does not
// report; so the window that took such a press is kept here, seen as the application delivers it.
class TMouseCapture {
  public:
    // Called with every event before the application delivers it.
    void Observe(QObject* receiver, const QEvent& event);

    // Ends both grabs. The widget that took the press gets the release of its button outside
    // itself, so it ends what the press began, a drag ends and a button is not clicked, and Qt
    // routes the mouse by the pointer again.
    void Cancel();

  private:
    QPointer<QWindow> pressedWindow_;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
};

}  // namespace ClassLib
