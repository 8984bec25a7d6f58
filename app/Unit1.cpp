#include "app/Unit1.h"

#include "app/CatsEye.h"
#include "platform/glue/ErrorReport.h"
#include "platform/pixels/Canvas.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* AOwner) : TForm(AOwner) {
    ::Form1 = this;
    setupUi(this);
    Loaded();
}

TForm1::TForm1(QWidget* AOwner, int dpi) : TForm(AOwner) {
    ::Form1 = this;
    setupUi(this);
    Loaded(dpi);
}

TForm1::~TForm1() {
    if (::Form1 == this) ::Form1 = nullptr;
}

void DrawCatsEye(std::uint8_t p) {
    TImage& image = *Form1->Image1;
    DrawCatsEyeOn(image.Canvas(), image.Width(), image.Height(), p);
}

void ClearImage() {
    TImage& image = *Form1->Image1;
    TCanvas& canvas = image.Canvas();
    canvas.Brush = TBrush{Form1->Color(), bsSolid};
    canvas.FillRect(Rect(0, 0, image.Width(), image.Height()));
}

void TForm1::percBtnChange(QObject*, quint8 position) {
    RunReportingErrors([&] {
        DrawCatsEye(position);
        percText->setText(QString::number(position));
    });
}

void TForm1::Button1Click(QObject*) {
    RunReportingErrors([&] {
        ClearImage();
        DrawCatsEye(0);
        percBtn->setPosition(0);
        percText->setText(QStringLiteral("0"));
    });
}
