// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

// Answers the next message box the code under test shows, remembering what it said. The box is
// modal, so it is closed from a timer that runs inside its own event loop, started as the box shows.
class MessageBoxCatcher : public QObject {
  public:
    int shown = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;

    ~MessageBoxCatcher() override { Disarm(); }

    void ArmOnce() {
        if (!armed_) QApplication::instance()->installEventFilter(this);
        armed_ = true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !armed_) return false;
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box) return false;
        Disarm();
        ++shown;
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        QTimer::singleShot(0, box, &QMessageBox::accept);
        return false;
    }

  private:
    void Disarm() {
        if (armed_) QApplication::instance()->removeEventFilter(this);
        armed_ = false;
    }

    bool armed_ = false;
};
