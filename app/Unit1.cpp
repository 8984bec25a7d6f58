#include "app/Unit1.h"

#include "app/CatsEye.h"
#include "platform/glue/ErrorReport.h"
#include "platform/pixels/Canvas.h"

using namespace ClassLib;

TForm1* Form1 = nullptr;

// Each constructor applies the layout's tab order once more, which Qt cannot apply by itself when
// the wheel, created before the reset button, is to follow it.
TForm1::TForm1(QWidget* AOwner) : TForm(AOwner) {
    ::Form1 = this;
    setupUi(this);
    SetTabOrder({Button1, percBtn});
    Loaded();
}

TForm1::TForm1(QWidget* AOwner, int dpi) : TForm(AOwner) {
    ::Form1 = this;
    setupUi(this);
    SetTabOrder({Button1, percBtn});
    Loaded(dpi);
}

TForm1::~TForm1() {
    if (::Form1 == this) ::Form1 = nullptr;
}

// The eye is drawn as many runs; the screen is asked once for the box around all they changed.
void DrawCatsEye(std::uint8_t p) {
    TImage& image = *Form1->Image1;
    TCanvas& canvas = image.Canvas();
    const TCanvasBatch oneRequest(canvas);
    DrawCatsEyeOn(canvas, image.Width(), image.Height(), p);
}

void ClearImage() {
    TImage& image = *Form1->Image1;
    TCanvas& canvas = image.Canvas();
    canvas.Brush = TBrush{Form1->Color(), bsSolid};
    canvas.FillRect(Rect(0, 0, image.Width(), image.Height()));
}

namespace {

// What the eye shows, for those who cannot see it.
void DescribeCatsEye(std::uint8_t p) {
    Form1->Image1->setAccessibleDescription(QStringLiteral("%1 %").arg(static_cast<int>(p)));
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
