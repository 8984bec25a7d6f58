// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QVariant>
#include <map>
#include <utility>
#include <vector>

class QObject;

// A window's layout as its .ui file stores it, read without uic: where each widget lies and the
// properties the file sets on it, so that the test learns the window from the same file the program
// is built from.
class StoredLayout {
  public:
    // Throws std::runtime_error when the file cannot be read or is no layout.
    static StoredLayout Read(const QString& path);

    // The widget's place in its parent, or the window's own frame for the top widget; throws
    // std::runtime_error for a widget the layout does not have.
    QRect Geometry(const QString& widget) const;
    // Sets the widget's stored properties of a plain value (number, enumerator, string, boolean) on
    // `target`, in the order the file lists them, as uic's code does; its geometry is left to the
    // caller. Throws std::runtime_error for one that `target` refuses.
    void SetPropertiesOn(const QString& widget, QObject& target) const;

  private:
    struct Widget {
        QRect geometry;
        std::vector<std::pair<QByteArray, QVariant>> properties;
    };
    const Widget& Find(const QString& widget) const;

    std::map<QString, Widget> widgets_;
};
