// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Keys, scrolling, focus and touch, as a graphic control receives them.
#include <QApplication>
#include <QKeyEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <cstdlib>

#include "platform/glue/ErrorReport.h"
#include "platform/glue/GraphicControl_p.h"
#include "platform/glue/KeyTypes.h"
#include "platform/glue/ShiftStateOf.h"

namespace ClassLib {

namespace {

// An empty result, not 0, marks a key the layer does not name, since 0 is what KeyDown writes to
// say it took a key.
std::optional<std::uint16_t> VirtualKeyOf(int key) {
    switch (key) {
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        default:
            return std::nullopt;
    }
}

// Qt counts a horizontal scroll to the left as positive; the layer counts up and right.
int UpOrRight(QPoint delta) {
    // The axis with the larger movement wins and a tie goes to the vertical one: (-120, 30) gives
    // 120, (0, -120) gives -120.
    return std::abs(delta.x()) > std::abs(delta.y()) ? -delta.x() : delta.y();
}

}  // namespace

// Leaving the key as it came makes keyPressEvent ignore the event, so an unhandled key goes on to
// the parent.
void TGraphicControl::KeyDown(std::uint16_t&, TShiftState) {}

bool TGraphicControl::DoMouseWheel(TShiftState, const TScrollDelta&) {
    return false;
}

void TGraphicControl::keyPressEvent(QKeyEvent* event) {
    const std::optional<std::uint16_t> named = VirtualKeyOf(event->key());
    if (!named) {
        // The base class ignores a key it has no use for, which lets Qt offer it to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    std::uint16_t key = *named;
    RunReportingErrors([&] { KeyDown(key, ShiftStateOf(event->modifiers())); });
    // Only the local key and the event are used here, because KeyDown may have deleted the
    // control. A handler that fails before clearing the key leaves it untaken.
    event->setAccepted(key == 0);
}

void TGraphicControl::wheelEvent(QWheelEvent* event) {
    TScrollDelta delta;
    // Angle and pixel deltas each choose their own axis; a device that reports no pixel delta
    // gives 0 for Pixels.
    delta.Angle = UpOrRight(event->angleDelta());
    delta.Pixels = UpOrRight(event->pixelDelta());
    delta.Inverted = event->inverted();
    delta.LinesPerNotch = QApplication::wheelScrollLines();
    // Stays false if the handler fails, so the scroll then passes to the parent.
    bool taken = false;
    RunReportingErrors(
        [&] { taken = DoMouseWheel(ShiftStateOf(event->modifiers(), event->buttons()), delta); });
    event->setAccepted(taken);
}

void TGraphicControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Comes last, as the handler may delete the control.
    RunReportingErrors([this] { FocusChanged(); });
}

void TGraphicControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    RunReportingErrors([this] { FocusChanged(); });
}

// The first finger is the mouse's left button. A handler may delete the control, after which the
// rest of the event is left alone.
void TGraphicControlPrivate::TouchEvent(QTouchEvent* event) {
    // A touch event carries no mouse buttons, so the left one is added for press and moves. The
    // release goes without it, as Qt's own release events no longer list the button let go.
    const TShiftState held = ShiftStateOf(event->modifiers(), Qt::LeftButton);
    const TShiftState lifted = ShiftStateOf(event->modifiers());
    const QPointer<TGraphicControl> alive(&q);
    finger_.Walk(
        *event, [] { return true; },
        [&](TFirstFinger::Change change, QPoint at) {
            RunReportingErrors([&] {
                switch (change) {
                    case TFirstFinger::Change::Down:
                        q.MouseDown(mbLeft, held, at.x(), at.y());
                        break;
                    case TFirstFinger::Change::Move:
                        q.MouseMove(held, at.x(), at.y());
                        break;
                    case TFirstFinger::Change::Up:
                        q.MouseUp(mbLeft, lifted, at.x(), at.y());
                        break;
                }
            });
            // The pointer is a local, so it can still be tested when the handler has deleted the
            // control and, with it, this object and finger_.
            return !alive.isNull();
        });
}

}  // namespace ClassLib
