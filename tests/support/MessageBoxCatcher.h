// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers the next message box the code under test shows, remembering what it said. The box is
// modal, so it is found and closed from a timer that runs inside its own event loop.
struct MessageBoxCatcher {
    int shown = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;

    void ArmOnce() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ++shown;
            icon = box->icon();
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
    }
};
