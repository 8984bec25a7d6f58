// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/glue/StdCtrls.h"

namespace ClassLib {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
}

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { emit OnClick(this); });
}

}  // namespace ClassLib
