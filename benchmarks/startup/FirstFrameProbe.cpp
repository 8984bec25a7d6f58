// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Linked into a program to time its start: when the first paint of a top-level window has been
// handled, it writes one line to stdout and ends the program.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class TFirstFrameProbe : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                seen_ = true;
                // The paint pass this event belongs to ends before the next turn of the loop.
                QTimer::singleShot(0, [] {
                    std::puts("first-frame");
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
        }
        return false;
    }

  private:
    bool seen_ = false;
};

void InstallProbe() {
    qApp->installEventFilter(new TFirstFrameProbe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
