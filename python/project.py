# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""Finds the wheel's library by pkg-config."""

import os
import re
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


def pyqt6_sip_abi():
    """The sip ABI the installed PyQt6 was built for, which its sip module therefore implements."""
    import PyQt6
    for folder in PyQt6.__path__:
        toml = os.path.join(folder, "bindings", "QtCore", "QtCore.toml")
        if os.path.isfile(toml):
            with open(toml, encoding="utf-8") as text:
                found = re.search(r'sip-abi-version = "(\d+\.\d+)"', text.read())
            if found:
                return found.group(1)
    return None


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
        # A newer sip-build than the sip module beside PyQt6 would otherwise ask for an ABI that the
        # module lacks, as Debian testing's can.
        if not self.abi_version:
            self.abi_version = pyqt6_sip_abi()
        super().apply_user_defaults(tool)
