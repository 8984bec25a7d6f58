# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""The face a wheel shows from Python is the one the same wheel shows from C++, pixel for pixel:
the C++ side is drawn by a small program in its own process, given the same settings."""

import os
import subprocess

import pytest
from binding import QColor, QImage, Qt, QuorThumbWheel, TQuorRotationBtn, delete
from conftest import shown

REFERENCE = os.environ.get("CATSEYE_FACE_REFERENCE")


def setter(name):
    return "set" + name[0].upper() + name[1:]


CASES = [
    ("QuorThumbWheel", 30, 120, {"minimum": -20, "maximum": 20, "value": 7, "pixelsPerStep": 4}),
    ("QuorThumbWheel", 140, 26, {"orientation": "Horizontal", "value": 3, "borderWidth": 3,
                                 "notchWidth": 2, "notchSpacing": 6, "notchColor": "#c80000"}),
    ("TQuorRotationBtn", 30, 120, {"position": 4, "BGcolor": 0x00C0C0C0, "borderwidth": 3}),
    ("TQuorRotationBtn", 150, 30, {"orientation": "orHorizontal", "maximum": 40, "position": 9,
                                   "pixelratio": 3, "notchColor": 0x000000FF}),
]


def python_value(name, value):
    if name == "orientation":
        return (Qt.Orientation.Horizontal if value == "Horizontal"
                else TQuorRotationBtn.Torientation.orHorizontal)
    return QColor(value) if isinstance(value, str) else value


@pytest.mark.skipif(not REFERENCE, reason="CATSEYE_FACE_REFERENCE names no reference program")
@pytest.mark.parametrize("cls, width, height, settings", CASES,
                         ids=[f"{c[0]}-{c[1]}x{c[2]}" for c in CASES])
def test_face_equals_the_cpp_face(app, tmp_path, cls, width, height, settings):
    out = tmp_path / "cpp.png"
    subprocess.run([REFERENCE, str(out), cls, str(width), str(height),
                    *(f"{k}={v}" for k, v in settings.items())], check=True)
    wheel = {"QuorThumbWheel": QuorThumbWheel, "TQuorRotationBtn": TQuorRotationBtn}[cls]()
    for name, value in settings.items():
        getattr(wheel, setter(name))(python_value(name, value))
    wheel.resize(width, height)
    shown(wheel)
    face = wheel.grab().toImage().convertToFormat(QImage.Format.Format_ARGB32)
    cpp = QImage(str(out)).convertToFormat(QImage.Format.Format_ARGB32)
    delete(wheel)
    assert (face.width(), face.height()) == (cpp.width(), cpp.height()) == (width, height)
    assert face == cpp
