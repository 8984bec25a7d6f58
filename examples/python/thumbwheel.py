#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""Both wheels from Python: a QuorThumbWheel from -50 to 50 that wraps, moving with a spin box, and
the class-library wheel with a label that shows its position.

It runs on PyQt6 and its module PyQt6.QuorRotationBtn, or with --pyside6 on PySide6 and its module
QuorRotationBtn. With --check it turns each wheel by a key, prints what the window shows and quits."""

import sys

if "--pyside6" in sys.argv:
    from PySide6.QtCore import Qt
    from PySide6.QtTest import QTest
    from PySide6.QtWidgets import QApplication, QHBoxLayout, QLabel, QSpinBox, QWidget

    from QuorRotationBtn import QuorThumbWheel, TQuorRotationBtn
else:
    from PyQt6.QtCore import Qt
    from PyQt6.QtTest import QTest
    from PyQt6.QtWidgets import QApplication, QHBoxLayout, QLabel, QSpinBox, QWidget

    from PyQt6.QuorRotationBtn import QuorThumbWheel, TQuorRotationBtn


def main():
    app = QApplication(sys.argv)
    window = QWidget()
    window.setWindowTitle("Both wheels from Python")
    row = QHBoxLayout(window)

    wheel = QuorThumbWheel()
    wheel.setRange(-50, 50)
    wheel.setWrapping(True)
    spin = QSpinBox()
    spin.setRange(-50, 50)
    wheel.valueChanged.connect(spin.setValue)
    spin.valueChanged.connect(wheel.setValue)

    classic = TQuorRotationBtn()
    classic.setMaximum(100)
    label = QLabel("0")
    classic.onChange.connect(lambda sender, position: label.setText(str(position)))

    for widget in (wheel, spin, classic, label):
        row.addWidget(widget)
    window.show()

    if "--check" in sys.argv:
        QTest.qWaitForWindowExposed(window)
        wheel.setFocus()
        QTest.keyClick(wheel, Qt.Key.Key_Down)
        wheel.setValue(-50)
        QTest.keyClick(wheel, Qt.Key.Key_Down)
        classic.setFocus()
        QTest.keyClick(classic, Qt.Key.Key_End)
        print(f"spin box {spin.value()}, label {label.text()}")
        return 0
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
