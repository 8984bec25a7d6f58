#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""The program as a screen reader meets it: started on the X display this test was given, with a
private D-Bus session and the desktop's accessibility registry, and read and driven through AT-SPI
only. Usage: ScreenReaderTest.py PROGRAM"""

import os
import subprocess
import sys
import time
import unittest
import warnings

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv.pop(1)
TIMEOUT = 30.0


def wait_for(condition, what):
    """Runs the client's event loop until the condition holds; fails with `what` after a while."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        if condition():
            return
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.02)


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        # pyatspi calls parts of libatspi that libatspi calls deprecated, no fault of the program's.
        warnings.filterwarnings("ignore", message=r"Atspi\.", category=DeprecationWarning)
        # The client starts first, so the registry already runs when the program looks for it; Qt
        # then shows its tree as it does for a screen reader, whatever the desktop's setting.
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, "object:property-change:accessible-value")
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = subprocess.Popen([PROGRAM], env=environment)
        self.addCleanup(self.end_program)
        self.window = None
        wait_for(self.found_window, "the program's window in the accessibility tree")

    def end_program(self):
        pyatspi.Registry.deregisterEventListener(self.hear, "object:property-change:accessible-value")
        self.program.terminate()
        self.program.wait(timeout=TIMEOUT)

    def hear(self, event):
        self.heard.append(event)

    def found_window(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.program.pid:
                for window in app:
                    if window is not None and window.name == "cats eye demonstrator":
                        self.window = window
                        return any(True for _ in descendants(window))
        return False

    def find(self, role, name=None, unlike=None):
        found = [node for node in descendants(self.window)
                 if node.getRole() == role and (name is None or node.name == name)
                 and (unlike is None or node.name != unlike)]
        self.assertEqual(len(found), 1, "one %s named %r" % (pyatspi.Role(role), name))
        return found[0]

    def test_the_wheel_is_a_slider_whose_value_turns_it(self):
        wheel = self.find(pyatspi.ROLE_SLIDER, "percentage")
        value = wheel.queryValue()
        readout = self.find(pyatspi.ROLE_LABEL, unlike="%")
        eye = self.find(pyatspi.ROLE_IMAGE, "cat's eye")
        reset = self.find(pyatspi.ROLE_PUSH_BUTTON, "reset")
        self.assertEqual((value.currentValue, value.minimumValue, value.maximumValue, value.minimumIncrement),
                         (0, 0, 100, 1))
        self.assertEqual(readout.name, "")
        self.assertEqual(eye.description, "")
        self.assertIn(pyatspi.STATE_FOCUSABLE, wheel.getState().getStates())

        value.currentValue = 37
        wait_for(lambda: readout.name == "37", "the read-out to show 37")
        self.assertEqual(value.currentValue, 37)
        self.assertEqual(eye.description, "37 %")
        wait_for(lambda: any(event.source == wheel for event in self.heard), "the change of value to be heard")

        value.currentValue = 250
        wait_for(lambda: readout.name == "100", "the read-out to show the end, 100")
        self.assertEqual(value.currentValue, 100)
        self.assertEqual(eye.description, "100 %")

        actions = reset.queryAction()
        press = [i for i in range(actions.nActions) if actions.getName(i) == "Press"]
        self.assertEqual(len(press), 1, "reset can be pressed")
        actions.doAction(press[0])
        wait_for(lambda: readout.name == "0", "the read-out to show 0 after reset")
        self.assertEqual(value.currentValue, 0)
        self.assertEqual(eye.description, "0 %")


if __name__ == "__main__":
    unittest.main()
