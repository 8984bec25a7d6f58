# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""The Qt binding the tests run under, PyQt6 unless CATSEYE_BINDING names PySide6: Qt's classes
from its QtCore, QtGui, QtWidgets and QtTest, both wheels from its module, and its way of deleting
a C++ object and of telling one deleted."""

import os

NAME = os.environ.get("CATSEYE_BINDING", "PyQt6")

if NAME == "PySide6":
    import shiboken6
    from PySide6.QtCore import *  # noqa: F403
    from PySide6.QtGui import *  # noqa: F403
    from PySide6.QtTest import *  # noqa: F403
    from PySide6.QtWidgets import *  # noqa: F403
    from QuorRotationBtn import QuorThumbWheel, TQuorRotationBtn

    delete = shiboken6.delete

    def is_deleted(obj):
        return not shiboken6.isValid(obj)
elif NAME == "PyQt6":
    from PyQt6 import sip
    from PyQt6.QtCore import *  # noqa: F403
    from PyQt6.QtGui import *  # noqa: F403
    from PyQt6.QtTest import *  # noqa: F403
    from PyQt6.QtWidgets import *  # noqa: F403
    from PyQt6.QuorRotationBtn import QuorThumbWheel, TQuorRotationBtn

    delete = sip.delete
    is_deleted = sip.isdeleted
else:
    raise ImportError(f"CATSEYE_BINDING names {NAME}, neither PyQt6 nor PySide6")
