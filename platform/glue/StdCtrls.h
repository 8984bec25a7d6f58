// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStaticText>
#include <functional>
#include <optional>

namespace ClassLib {

// The standard controls, as Qt's own widgets with the class library's names.

class TLabel : public QLabel {
    Q_OBJECT

  public:
    explicit TLabel(QWidget* parent = nullptr);
};

// Centred text in a sunken box. A read-out shows each of a few numbers again and again, so the
// layout of each single line of plain text it has shown is kept, and a paint only draws it.
class TStaticText : public QLabel {
    Q_OBJECT

  public:
    explicit TStaticText(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct LaidOut {
        QStaticText glyphs;
        qreal advance = 0;
        qreal height = 0;
    };

    bool IsOneCentredLine() const;
    // The kept layout of a text, or none when it is to be painted by QLabel.
    const LaidOut* Layout(const QString& text);

    // Each text shown, with its layout from its second showing on.
    QHash<QString, std::optional<LaidOut>> laidOut_;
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
