// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <iostream>

#include "app/Unit1.h"
#include "platform/glue/Application.h"
#include "tests/support/SendMouse.h"

using namespace ClassLib;

namespace {

void DragUp(QWidget& wheel, int pixels) {
    QPoint pointer(15, 50);
    SendMouse(wheel, QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
    for (int i = 0; i < pixels; ++i) {
        pointer.ry() -= 1;
        SendMouse(wheel, QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    SendMouse(wheel, QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton);
}

bool Shows(const QString& expected) {
    if (Form1->percText->text() == expected) return true;
    std::cerr << "read-out shows \"" << Form1->percText->text().toStdString() << "\", expected \""
              << expected.toStdString() << "\"\n";
    return false;
}

}  // namespace

// The program's whole life in a few steps, for a memory checker to watch: start, drag the wheel,
// reset, drag again, close the window and end.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("catseye"));
    Application->CreateForm(Form1);
    Form1->show();
    QApplication::processEvents();

    bool ok = true;
    DragUp(*Form1->percBtn, 60);
    ok = Shows(QStringLiteral("15")) && ok;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    ok = Shows(QStringLiteral("0")) && ok;
    DragUp(*Form1->percBtn, 8);
    ok = Shows(QStringLiteral("2")) && ok;

    QTimer::singleShot(0, Form1, &QWidget::close);
    const int status = Application->Run();
    return ok && status == 0 ? 0 : 1;
}
