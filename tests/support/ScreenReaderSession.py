# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""A program as a screen reader meets it: started on the X display the test was given, with a
private D-Bus session and the desktop's accessibility registry, and read and driven through AT-SPI
only. A test case names the program and the title of its window."""

import os
import subprocess
import time
import unittest
import warnings

import pyatspi
from gi.repository import GLib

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


class ScreenReaderSession(unittest.TestCase):
    """Starts `program` for each test and finds its window titled `title`; `heard` collects the
    changes of value announced meanwhile."""
    program_path = None
    title = None

    def setUp(self):
        # pyatspi calls parts of libatspi that libatspi calls deprecated, no fault of the program's.
        warnings.filterwarnings("ignore", message=r"Atspi\.", category=DeprecationWarning)
        # The client starts first, so the registry already runs when the program looks for it; Qt
        # then shows its tree as it does for a screen reader, whatever the desktop's setting.
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, "object:property-change:accessible-value")
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = subprocess.Popen([self.program_path], env=environment)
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
                    if window is not None and window.name == self.title:
                        self.window = window
                        return any(True for _ in descendants(window))
        return False

    def find(self, role, name=None, unlike=None):
        found = [node for node in descendants(self.window)
                 if node.getRole() == role and (name is None or node.name == name)
                 and (unlike is None or node.name != unlike)]
        self.assertEqual(len(found), 1, "one %s named %r" % (pyatspi.Role(role), name))
        return found[0]
