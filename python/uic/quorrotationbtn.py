# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
# Tells PyQt6's uic (loadUi and pyuic6) that both wheels come from PyQt6.QuorRotationBtn, whatever
# header a form names for them.
pluginType = MODULE  # noqa: F821 - uic defines MODULE for its plugins


def moduleInformation():
    return "PyQt6.QuorRotationBtn", ("QuorThumbWheel", "TQuorRotationBtn")
