# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""QuorThumbWheel from Python: QAbstractSlider's API through the binding, the wheel's own properties,
and real input through QtTest reaching Python callables."""

import pytest
from binding import (QAbstractSlider, QApplication, QColor, QPoint, QPointF, Qt, QTest,
                     QuorThumbWheel, QWheelEvent, QWidget, delete, is_deleted)
from conftest import settle, shown

LEFT = Qt.MouseButton.LeftButton
NONE = Qt.KeyboardModifier.NoModifier


def drag(wheel, start, *points):
    QTest.mousePress(wheel, LEFT, NONE, start)
    for point in points:
        QTest.mouseMove(wheel, point)
    QTest.mouseRelease(wheel, LEFT, NONE, points[-1] if points else start)


def scroll(wheel, notches):
    centre = QPointF(wheel.width() / 2, wheel.height() / 2)
    event = QWheelEvent(centre, QPointF(wheel.mapToGlobal(centre.toPoint())), QPoint(),
                        QPoint(0, 120 * notches), Qt.MouseButton.NoButton, NONE,
                        Qt.ScrollPhase.NoScrollPhase, False)
    QApplication.sendEvent(wheel, event)


def test_is_a_qabstractslider_with_its_defaults(thumbwheel):
    assert isinstance(thumbwheel, QAbstractSlider)
    assert thumbwheel.orientation() == Qt.Orientation.Vertical
    assert QuorThumbWheel(Qt.Orientation.Horizontal).orientation() == Qt.Orientation.Horizontal
    assert (thumbwheel.pixelsPerStep(), thumbwheel.borderWidth(), thumbwheel.notchWidth(),
            thumbwheel.notchSpacing()) == (10, 2, 5, 5)
    assert (thumbwheel.wrapping(), thumbwheel.mass(), thumbwheel.springsBack()) == (False, 0.0, False)
    assert thumbwheel.sizeHint().width() == 30 and thumbwheel.sizeHint().height() == 120


@pytest.mark.parametrize("setter, given, getter, kept", [
    ("setPixelsPerStep", 0, "pixelsPerStep", 1),
    ("setPixelsPerStep", 5000, "pixelsPerStep", 1000),
    ("setBorderWidth", -3, "borderWidth", 0),
    ("setNotchWidth", 7, "notchWidth", 7),
    ("setNotchSpacing", -1, "notchSpacing", 0),
    ("setMass", 250.0, "mass", 100.0),
    ("setMass", -1.0, "mass", 0.0),
    ("setRestValue", -7, "restValue", -7),
])
def test_setters_hold_values_to_their_ranges(thumbwheel, setter, given, getter, kept):
    getattr(thumbwheel, setter)(given)
    assert getattr(thumbwheel, getter)() == kept
    assert thumbwheel.property(getter) == kept


def test_colours_follow_the_palette_until_set_and_after_reset(thumbwheel):
    assert thumbwheel.backgroundColor() == thumbwheel.palette().button().color()
    thumbwheel.setBackgroundColor(QColor("#123456"))
    assert thumbwheel.backgroundColor() == QColor("#123456")
    thumbwheel.resetBackgroundColor()
    assert thumbwheel.backgroundColor() == thumbwheel.palette().button().color()


@pytest.mark.parametrize("low, high, given, wrapping, value", [
    (-50, 50, 70, False, 50),
    (-50, 50, -51, False, -50),
    (-50, 50, 70, True, 50),
    (0, 100, 42, False, 42),
])
def test_set_value_holds_to_the_range(thumbwheel, low, high, given, wrapping, value):
    thumbwheel.setRange(low, high)
    thumbwheel.setWrapping(wrapping)
    thumbwheel.setValue(given)
    assert thumbwheel.value() == value


def test_range_and_value_signals_reach_python_callables(thumbwheel):
    ranges, values = [], []
    thumbwheel.rangeChanged.connect(lambda low, high: ranges.append((low, high)))
    thumbwheel.valueChanged.connect(values.append)
    thumbwheel.setRange(-5, 5)
    thumbwheel.setValue(3)
    thumbwheel.setMaximum(2)
    assert ranges == [(-5, 5), (-5, 2)]
    assert values == [3, 2]


def test_a_drag_up_turns_by_a_step_every_pixels_per_step(thumbwheel):
    thumbwheel.setRange(0, 100)
    thumbwheel.setPixelsPerStep(4)
    log = []
    thumbwheel.sliderPressed.connect(lambda: log.append("pressed"))
    thumbwheel.sliderMoved.connect(lambda position: log.append(("moved", position)))
    thumbwheel.sliderReleased.connect(lambda: log.append("released"))
    drag(thumbwheel, QPoint(15, 100), QPoint(15, 96), QPoint(15, 90))
    assert thumbwheel.value() == 2
    assert log == ["pressed", ("moved", 1), ("moved", 2), "released"]
    assert not thumbwheel.isSliderDown()


def test_inverted_controls_turn_the_travel_round(thumbwheel):
    thumbwheel.setRange(-10, 10)
    thumbwheel.setInvertedControls(True)
    drag(thumbwheel, QPoint(15, 60), QPoint(15, 40))
    assert thumbwheel.value() == -2


@pytest.mark.parametrize("key, value", [
    (Qt.Key.Key_Up, 51), (Qt.Key.Key_Right, 51), (Qt.Key.Key_Down, 49), (Qt.Key.Key_Left, 49),
    (Qt.Key.Key_PageUp, 60), (Qt.Key.Key_PageDown, 40), (Qt.Key.Key_Home, 0), (Qt.Key.Key_End, 100),
])
def test_keys_move_as_a_qslider(thumbwheel, key, value):
    thumbwheel.setRange(0, 100)
    thumbwheel.setPageStep(10)
    thumbwheel.setValue(50)
    thumbwheel.setFocus()
    actions = []
    thumbwheel.actionTriggered.connect(actions.append)
    QTest.keyClick(thumbwheel, key)
    assert thumbwheel.value() == value
    assert len(actions) == 1


def test_scroll_notches_turn_by_lines_per_scroll(thumbwheel):
    thumbwheel.setRange(0, 100)
    lines = QApplication.wheelScrollLines()
    scroll(thumbwheel, 2)
    assert thumbwheel.value() == 2 * lines
    scroll(thumbwheel, -1)
    assert thumbwheel.value() == lines


@pytest.mark.parametrize("start, steps, value", [(9, 1, 0), (0, -1, 9), (8, 6, 4), (2, -15, 7)])
def test_wrapping_goes_on_past_the_ends(thumbwheel, start, steps, value):
    thumbwheel.setRange(0, 9)
    thumbwheel.setPixelsPerStep(4)
    thumbwheel.setWrapping(True)
    thumbwheel.setValue(start)
    drag(thumbwheel, QPoint(15, 100), QPoint(15, 100 - 4 * steps))
    assert thumbwheel.value() == value


def test_a_python_subclass_paints_over_the_face_and_sees_every_event(app):
    class Marked(QuorThumbWheel):
        def __init__(self):
            super().__init__()
            self.paints = 0
            self.presses = []

        def paintEvent(self, event):
            super().paintEvent(event)
            self.paints += 1

        def mousePressEvent(self, event):
            self.presses.append(event.position().toPoint())
            super().mousePressEvent(event)

    wheel = shown(Marked())
    wheel.setRange(0, 10)
    image = wheel.grab().toImage()
    assert wheel.paints >= 1
    plain = shown(QuorThumbWheel())
    plain.setRange(0, 10)
    assert image == plain.grab().toImage()
    drag(wheel, QPoint(10, 80), QPoint(10, 60))
    assert wheel.presses == [QPoint(10, 80)]
    assert wheel.value() == 2
    delete(wheel)
    delete(plain)


@pytest.mark.parametrize("how", ["at once", "later"])
def test_a_python_slot_may_delete_the_wheel_mid_drag(app, how):
    window = shown(QWidget())
    wheel = QuorThumbWheel(window)
    wheel.setGeometry(0, 0, 30, 120)
    wheel.show()
    turned = []

    def doom(value):
        turned.append(value)
        if how == "at once":
            delete(wheel)
        else:
            wheel.deleteLater()

    wheel.valueChanged.connect(doom)
    QTest.mousePress(wheel, LEFT, NONE, QPoint(15, 100))
    QTest.mouseMove(wheel, QPoint(15, 60))
    settle()
    assert turned == [4]
    assert is_deleted(wheel)
    assert window.findChildren(QuorThumbWheel) == []
    delete(window)
