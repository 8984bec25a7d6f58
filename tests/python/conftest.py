# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""One QApplication for the session, and wheels shown on the offscreen platform."""

import pytest
from binding import QApplication, QCoreApplication, QEvent, QTest, QuorThumbWheel, TQuorRotationBtn


@pytest.fixture(scope="session")
def app():
    return QApplication.instance() or QApplication(["pytest"])


def shown(widget):
    """Shows a window without focus: the offscreen platform gives the first window shown focus,
    and a focused wheel draws its focus ring."""
    widget.show()
    assert QTest.qWaitForWindowExposed(widget)
    widget.clearFocus()
    return widget


def settle():
    """Delivers what is queued: posted events, then deferred deletions, which outside an event loop
    Qt leaves for the loop to come."""
    QCoreApplication.processEvents()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete.value)


@pytest.fixture
def thumbwheel(app):
    wheel = shown(QuorThumbWheel())
    yield wheel
    wheel.deleteLater()
    settle()


@pytest.fixture
def classwheel(app):
    wheel = shown(TQuorRotationBtn())
    yield wheel
    wheel.deleteLater()
    settle()
