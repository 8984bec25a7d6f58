// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QPushButton>
#include <functional>

namespace ClassLib {

// The standard controls, as Qt's own widgets with the class library's names.

class TLabel : public QLabel {
    Q_OBJECT

  public:
    explicit TLabel(QWidget* parent = nullptr);
};

// Centred text in a sunken box.
class TStaticText : public QLabel {
    Q_OBJECT

  public:
    explicit TStaticText(QWidget* parent = nullptr);
};

class TButton : public QPushButton {
    Q_OBJECT

  public:
    explicit TButton(QWidget* parent = nullptr);

  signals:
    // Raised on a click with the button as sender.
    void OnClick(QObject* sender);
};

}  // namespace ClassLib
