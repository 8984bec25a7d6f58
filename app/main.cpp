#include "app/Unit1.h"
#include "platform/glue/Application.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("catseye"));
    Application->CreateForm(Form1);
    return Application->Run();
}
