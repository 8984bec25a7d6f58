# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""A form with both wheels, as Designer writes it, through PyQt6's uic: loaded at run time and
compiled to Python by pyuic6. uic finds the wheels by the plugin that installs with the module; the
tests add the build's copy to uic's plugin folders, as an installed one sits in uic's own."""

import io
import os
import sys

import pytest
from PyQt6 import sip, uic
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QWidget

from PyQt6.QuorRotationBtn import QuorThumbWheel, TQuorRotationBtn

FORM = os.path.join(os.path.dirname(__file__), "BothWheels.ui")


@pytest.fixture(autouse=True)
def build_plugin():
    folder = os.path.join(os.path.dirname(sys.modules["PyQt6.QuorRotationBtn"].__file__),
                          "uic", "widget-plugins")
    uic.widgetPluginPath.insert(0, folder)
    yield
    uic.widgetPluginPath.remove(folder)


def check(form):
    wheel = form.findChild(TQuorRotationBtn, "percBtn")
    thumb = form.findChild(QuorThumbWheel, "thumbWheel")
    assert type(wheel) is TQuorRotationBtn and type(thumb) is QuorThumbWheel
    assert wheel.orientation() == TQuorRotationBtn.Torientation.orHorizontal
    # uic sets 300 through the setter, which keeps its low 8 bits, as the code C++'s uic writes does.
    assert (wheel.BGcolor(), wheel.maximum(), wheel.position(), wheel.pixelratio()) == (12632256, 100, 44, 4)
    assert (thumb.minimum(), thumb.maximum(), thumb.value()) == (-50, 50, -20)
    assert thumb.wrapping() and thumb.pixelsPerStep() == 6
    assert thumb.notchColor() == QColor(200, 0, 0)


def test_load_ui_makes_both_wheels(app):
    form = uic.loadUi(FORM)
    check(form)
    sip.delete(form)


def test_pyuic6s_code_imports_both_wheels_from_the_module(app):
    # compileUi is what pyuic6 runs.
    out = io.StringIO()
    with open(FORM) as form:
        uic.compileUi(form, out)
    code = out.getvalue()
    assert "from PyQt6 import QuorRotationBtn" in code
    namespace = {}
    exec(compile(code, "ui_BothWheels.py", "exec"), namespace)
    form = QWidget()
    namespace["Ui_BothWheels"]().setupUi(form)
    check(form)
    sip.delete(form)
