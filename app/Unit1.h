// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "app/CatsEye.h"
#include "platform/glue/Form.h"
#include "ui_Unit1.h"

// The demonstrator's one window: turning the wheel redraws the eye and the read-out; reset puts
// everything back to 0.
class TForm1 : public ClassLib::TForm, public Ui::Form1 {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* AOwner = nullptr);
    // Builds the window for a screen of the given logical DPI rather than the one it opens on.
    TForm1(QWidget* AOwner, int dpi);
    ~TForm1() override;

  public slots:
    // Each handler runs its body through the layer's guard, so an error it raises is reported
    // there and the program goes on.
    void percBtnChange(QObject* Sender, quint8 position);
    void Button1Click(QObject* Sender);

  private:
    friend void DrawCatsEye(std::uint8_t p);

    void BuildFromLayout();

    // What the last eye left in Image1, so that the next one paints only what changes.
    TCatsEyePainter eyePainter_;
};

extern TForm1* Form1;

// Paints the eye for percentage p into Image1.
void DrawCatsEye(std::uint8_t p);
// Wipes Image1 to the window's face colour.
void ClearImage();
