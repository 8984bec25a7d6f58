# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""TQuorRotationBtn from Python: byte properties that reach Python as ints and take any int as the
C++ setters take it, its signals to Python callables, and real input through QtTest."""

import pytest
from binding import (QApplication, QPoint, QPointF, Qt, QTest, QWheelEvent, QWidget,
                     TQuorRotationBtn, delete, is_deleted)
from conftest import settle, shown

LEFT = Qt.MouseButton.LeftButton
NONE = Qt.KeyboardModifier.NoModifier


def test_defaults(classwheel):
    assert classwheel.orientation() == TQuorRotationBtn.Torientation.orVertical
    assert (classwheel.Width(), classwheel.Height()) == (30, 120)
    assert (classwheel.position(), classwheel.maximum(), classwheel.pixelratio()) == (0, 10, 10)
    assert isinstance(classwheel.position(), int)


@pytest.mark.parametrize("given, kept", [(7, 7), (255, 255), (256, 0), (300, 44), (-1, 255), (-256, 0)])
@pytest.mark.parametrize("name", ["notchwidth", "notchSpacing", "maximum", "pixelratio"])
def test_byte_setters_keep_the_low_8_bits_as_in_cpp(classwheel, name, given, kept):
    getattr(classwheel, "set" + name[0].upper() + name[1:])(given)
    assert getattr(classwheel, name)() == kept


@pytest.mark.parametrize("given, kept", [(-5, 0), (300, 255), (12, 12)])
def test_the_property_system_holds_bytes_to_the_nearest_end(classwheel, given, kept):
    classwheel.setMaximum(255)
    assert classwheel.setProperty("position", given)
    assert classwheel.position() == kept
    assert classwheel.property("position") == kept


def test_set_position_is_not_held_to_maximum_and_raises_position_changed_only(classwheel):
    changes, positions = [], []
    classwheel.onChange.connect(lambda sender, position: changes.append((sender, position)))
    classwheel.positionChanged.connect(positions.append)
    classwheel.setPosition(40)
    classwheel.setPosition(40)
    assert classwheel.position() == 40
    classwheel.setMaximum(20)
    assert classwheel.position() == 20
    settle()
    assert positions == [40, 20]
    assert changes == []


def test_colours_are_class_library_ints(classwheel):
    classwheel.setBGcolor(0x00FF8040)
    assert classwheel.BGcolor() == 0x00FF8040
    assert classwheel.property("BGcolor") == 0x00FF8040


def test_a_drag_raises_on_change_with_the_wheel_and_an_int(classwheel):
    classwheel.setPixelratio(4)
    changes = []
    classwheel.onChange.connect(lambda sender, position: changes.append((sender, position)))
    QTest.mousePress(classwheel, LEFT, NONE, QPoint(15, 100))
    QTest.mouseMove(classwheel, QPoint(15, 96))
    QTest.mouseMove(classwheel, QPoint(15, 88))
    QTest.mouseRelease(classwheel, LEFT, NONE, QPoint(15, 88))
    assert classwheel.position() == 3
    assert [position for _, position in changes] == [1, 3]
    assert all(sender is classwheel for sender, _ in changes)
    assert all(type(position) is int for _, position in changes)


@pytest.mark.parametrize("key, position", [
    (Qt.Key.Key_Up, 6), (Qt.Key.Key_Down, 4), (Qt.Key.Key_Home, 0), (Qt.Key.Key_End, 10),
])
def test_keys_turn_the_focused_wheel(classwheel, key, position):
    classwheel.setPosition(5)
    classwheel.setFocus()
    changes = []
    classwheel.onChange.connect(lambda sender, value: changes.append(value))
    QTest.keyClick(classwheel, key)
    assert classwheel.position() == position
    assert changes == [position]


def test_a_scroll_notch_turns_by_lines_per_scroll(classwheel):
    classwheel.setMaximum(100)
    centre = QPointF(15, 60)
    event = QWheelEvent(centre, QPointF(classwheel.mapToGlobal(QPoint(15, 60))), QPoint(),
                        QPoint(0, 120), Qt.MouseButton.NoButton, NONE, Qt.ScrollPhase.NoScrollPhase, False)
    QApplication.sendEvent(classwheel, event)
    assert classwheel.position() == QApplication.wheelScrollLines()


def test_a_python_subclass_sees_events_before_the_wheel(app):
    class Counting(TQuorRotationBtn):
        def __init__(self):
            super().__init__()
            self.keys = []

        def keyPressEvent(self, event):
            self.keys.append(event.key())
            if event.key() != Qt.Key.Key_Up:
                super().keyPressEvent(event)

    wheel = shown(Counting())
    wheel.setFocus()
    QTest.keyClick(wheel, Qt.Key.Key_Up)
    QTest.keyClick(wheel, Qt.Key.Key_End)
    assert wheel.keys == [Qt.Key.Key_Up, Qt.Key.Key_End]
    assert wheel.position() == 10
    delete(wheel)


def test_a_python_slot_may_delete_the_wheel_from_on_change(app):
    window = shown(QWidget())
    wheel = TQuorRotationBtn(window)
    wheel.show()
    wheel.setFocus()
    seen = []

    def doom(sender, position):
        seen.append(position)
        delete(sender)

    wheel.onChange.connect(doom)
    wheel.positionChanged.connect(lambda position: seen.append(("position", position)))
    QTest.keyClick(wheel, Qt.Key.Key_Up)
    settle()
    assert is_deleted(wheel)
    assert seen[-1] == 1
    assert window.findChildren(TQuorRotationBtn) == []
    delete(window)
