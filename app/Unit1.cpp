// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "app/Unit1.h"

#include <array>

#include "platform/glue/ErrorReport.h"
#include "platform/pixels/Canvas.h"

using namespace ClassLib;

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* AOwner) : TForm(AOwner) {
    BuildFromLayout();
    Loaded();
}

TForm1::TForm1(QWidget* AOwner, int dpi) : TForm(AOwner) {
    BuildFromLayout();
    Loaded(dpi);
}

// The layout's tab order is applied once more, which Qt cannot apply by itself when the wheel,
// created before the reset button, is to follow it.
void TForm1::BuildFromLayout() {
    ::Form1 = this;
    setupUi(this);
    SetTabOrder({Button1, percBtn});
}

TForm1::~TForm1() {
    if (::Form1 == this) ::Form1 = nullptr;
}

// The eye is drawn as many runs; the screen is asked once for the box around all they changed.
void DrawCatsEye(std::uint8_t p) {
    TImage& image = *Form1->Image1;
    TCanvas& canvas = image.Canvas();
    const TCanvasBatch oneRequest(canvas);
    Form1->eyePainter_.Draw(canvas, image.Width(), image.Height(), p);
}

void ClearImage() {
    TImage& image = *Form1->Image1;
    TCanvas& canvas = image.Canvas();
    canvas.Brush = TBrush{Form1->Color(), bsSolid};
    canvas.FillRect(Rect(0, 0, image.Width(), image.Height()));
}

namespace {

// What the eye shows, for those who cannot see it. It is set at every step of a drag, so the text
// of each percentage is made once.
void DescribeCatsEye(std::uint8_t p) {
    static const std::array<QString, 256> descriptions = [] {
        std::array<QString, 256> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = QStringLiteral("%1 %").arg(i);
        return texts;
    }();
    Form1->Image1->setAccessibleDescription(descriptions[p]);
}

}  // namespace

void TForm1::percBtnChange(QObject*, quint8 position) {
    RunReportingErrors([&] {
        DrawCatsEye(position);
        DescribeCatsEye(position);
        percText->setText(QString::number(position));
    });
}

void TForm1::Button1Click(QObject*) {
    RunReportingErrors([&] {
        ClearImage();
        DrawCatsEye(0);
        DescribeCatsEye(0);
        percBtn->setPosition(0);
        percText->setText(QStringLiteral("0"));
    });
}
