# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""Finds the wheel's library by pkg-config."""

import os
import shlex
import shutil
import subprocess

from pyqtbuild import PyQtProject


def pkg_config(*arguments):
    """The words pkg-config prints for the wheel's library, or none when it does not know it."""
    try:
        out = subprocess.run(["pkg-config", *arguments, "QuorRotationBtn"], check=True,
                             capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return []
    return shlex.split(out)


class QuorRotationBtnProject(PyQtProject):
    def update(self, tool):
        # PyQt6's own .sip files lie beside the PyQt6 that Python imports, which need not be under
        # the folder this module installs to (a virtual environment's, or /usr/local's).
        import PyQt6
        self.sip_include_dirs.extend(os.path.join(folder, "bindings") for folder in PyQt6.__path__)
        bindings = self.bindings["QuorRotationBtn"]
        bindings.include_dirs.extend(w[2:] for w in pkg_config("--cflags-only-I"))
        bindings.library_dirs.extend(w[2:] for w in pkg_config("--libs-only-L"))
        bindings.libraries.append("QuorRotationBtn")
        super().update(tool)

    def apply_user_defaults(self, tool):
        # Debian names Qt 6's qmake qmake6, which PyQt-builder does not look for.
        if self.builder.qmake is None:
            self.builder.qmake = shutil.which("qmake6")
        super().apply_user_defaults(tool)
