# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""A form with both wheels, as Designer writes it, made by the binding's own form tools: PyQt6's
uic, loaded at run time and compiled to Python by pyuic6, and PySide6's QUiLoader. PyQt6's uic finds
the wheels by the plugin that installs with the module; the tests add the build's copy to uic's
plugin folders, as an installed one sits in uic's own. QUiLoader makes them by the wheels' Qt
Designer plugin, which the tests load from the build, as an installed one is found in Qt's plugin
folder."""

import os
import subprocess
import sys

import pytest

from binding import NAME, QColor, QWidget, QuorThumbWheel, TQuorRotationBtn, delete

FORM = os.path.join(os.path.dirname(__file__), "BothWheels.ui")
pyqt6_only = pytest.mark.skipif(NAME != "PyQt6", reason="PyQt6's uic")
DESIGNER_PLUGINS = os.environ.get("CATSEYE_DESIGNER_PLUGINS")
pyside6_only = pytest.mark.skipif(NAME != "PySide6" or not DESIGNER_PLUGINS,
                                  reason="PySide6's QUiLoader with the wheels' Designer plugin")


def uic_plugin_folder():
    return os.path.join(os.path.dirname(sys.modules[TQuorRotationBtn.__module__].__file__),
                        "uic", "widget-plugins")


@pytest.fixture
def build_plugin():
    from PyQt6 import uic
    uic.widgetPluginPath.insert(0, uic_plugin_folder())
    yield uic
    uic.widgetPluginPath.remove(uic_plugin_folder())


def check(form, position):
    wheel = form.findChild(TQuorRotationBtn, "percBtn")
    thumb = form.findChild(QuorThumbWheel, "thumbWheel")
    assert type(wheel) is TQuorRotationBtn and type(thumb) is QuorThumbWheel
    assert wheel.orientation() == TQuorRotationBtn.Torientation.orHorizontal
    assert (wheel.BGcolor(), wheel.maximum(), wheel.position(), wheel.pixelratio()) == (12632256, 100, position, 4)
    assert (thumb.minimum(), thumb.maximum(), thumb.value()) == (-50, 50, -20)
    assert thumb.wrapping() and thumb.pixelsPerStep() == 6
    assert thumb.notchColor() == QColor(200, 0, 0)


# PyQt6's uic sets the form's position of 300 through the setter, which keeps its low 8 bits, as the
# code C++'s uic writes does; QUiLoader sets it as a property, which holds it to 255, as C++'s does.
@pyqt6_only
def test_load_ui_makes_both_wheels(app, build_plugin):
    form = build_plugin.loadUi(FORM)
    check(form, 44)
    delete(form)


@pyqt6_only
def test_pyuic6s_code_imports_both_wheels_from_the_module(app, tmp_path):
    # pyuic6 finds the plugin of a module installed outside PyQt6's own folder by uic's plugin path,
    # which Python's start-up extends here.
    (tmp_path / "sitecustomize.py").write_text(
        f"from PyQt6 import uic\nuic.widgetPluginPath.insert(0, {uic_plugin_folder()!r})\n")
    environment = dict(os.environ, PYTHONPATH=os.pathsep.join([str(tmp_path), os.environ["PYTHONPATH"]]))
    out = tmp_path / "ui_BothWheels.py"
    subprocess.run(["pyuic6", FORM, "-o", str(out)], check=True, env=environment)
    code = out.read_text()
    assert "from PyQt6 import QuorRotationBtn" in code
    namespace = {}
    exec(compile(code, str(out), "exec"), namespace)
    form = QWidget()
    namespace["Ui_BothWheels"]().setupUi(form)
    check(form, 44)
    delete(form)


@pyside6_only
def test_quiloader_makes_both_wheels(app):
    from PySide6.QtUiTools import QUiLoader
    loader = QUiLoader()
    loader.addPluginPath(DESIGNER_PLUGINS)
    form = loader.load(FORM)
    assert form is not None, loader.errorString()
    check(form, 255)
    delete(form)
