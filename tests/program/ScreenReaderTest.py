#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""The program as a screen reader meets it: started on the X display this test was given, with a
private D-Bus session and the desktop's accessibility registry, and read and driven through AT-SPI
only. Usage: ScreenReaderTest.py PROGRAM"""

import os
import sys
import unittest

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from ScreenReaderSession import ScreenReaderSession, wait_for  # noqa: E402


class ScreenReaderTest(ScreenReaderSession):
    program_path = sys.argv.pop(1)
    title = "cats eye demonstrator"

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
