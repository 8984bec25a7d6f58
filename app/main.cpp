#include "app/Unit1.h"
#include "platform/glue/Application.h"

int main(int argc, char** argv) {
    // Our code owns every pixel of the window, so Qt must not scale it; the layout is scaled for
    // the screen's DPI once, at load time.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    TApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("catseye"));
    Application->CreateForm(Form1);
    return Application->Run();
}
