#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""A QuorThumbWheel as a screen reader meets it, read and driven through AT-SPI only.
Usage: ThumbWheelScreenReaderTest.py PROGRAM"""

import os
import sys
import unittest

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from ScreenReaderSession import ScreenReaderSession, wait_for  # noqa: E402


class ThumbWheelScreenReaderTest(ScreenReaderSession):
    program_path = sys.argv.pop(1)
    title = "thumbwheel"

    def test_the_wheel_is_a_slider_whose_value_sets_it(self):
        wheel = self.find(pyatspi.ROLE_SLIDER, "balance")
        value = wheel.queryValue()
        readout = self.find(pyatspi.ROLE_LABEL)
        self.assertEqual((value.currentValue, value.minimumValue, value.maximumValue, value.minimumIncrement),
                         (0, -20, 20, 2))
        self.assertIn(pyatspi.STATE_FOCUSABLE, wheel.getState().getStates())

        value.currentValue = -7
        wait_for(lambda: readout.name == "-7", "the read-out to show -7")
        self.assertEqual(value.currentValue, -7)
        wait_for(lambda: any(event.source == wheel for event in self.heard), "the change of value to be heard")

        value.currentValue = 250
        wait_for(lambda: readout.name == "20", "the read-out to show the end, 20")
        self.assertEqual(value.currentValue, 20)


if __name__ == "__main__":
    unittest.main()
