// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>

#include <functional>
#include <utility>

// Hears the accessibility events Qt raises while the object lives. Qt passes them on only while
// assistive technology listens, so the platform is told that one does, as a screen reader's start
// tells it; Qt offers no public way to do that.
class AccessibleEvents {
  public:
    explicit AccessibleEvents(std::function<void(QAccessibleEvent&)> observe) {
        observe_ = std::move(observe);
        previous_ = QAccessible::installUpdateHandler(&Deliver);
        Platform()->setActive(true);
    }
    ~AccessibleEvents() {
        Platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        observe_ = nullptr;
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

  private:
    static QPlatformAccessibility* Platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void Deliver(QAccessibleEvent* event) {
        if (observe_) observe_(*event);
    }
    static inline std::function<void(QAccessibleEvent&)> observe_;
    QAccessible::UpdateHandler previous_ = nullptr;
};
