// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/glue/Application.h"

#include <QMessageBox>
#include <QWidget>
#include <memory>

#include "platform/glue/ErrorReport.h"
#include "platform/glue/PaletteColors.h"

namespace ClassLib {

namespace {

std::unique_ptr<TPaletteColors> paletteColors;

}  // namespace

TApplication* Application = nullptr;

namespace {

// Our code owns every pixel of its windows, so Qt must not scale them; a layout is scaled for the
// screen's DPI once, when it loads. Qt reads this as it starts, so it is set before.
int& WithoutQtScaling(int& argc) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return argc;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(WithoutQtScaling(argc), argv) {
    Application = this;
    paletteColors = std::make_unique<TPaletteColors>();
    SetSystemColors(paletteColors.get());
    SetErrorReport([this](const std::exception& error) { ShowException(error); });
}

TApplication::~TApplication() {
    Application = nullptr;
    SetErrorReport({});
    SetSystemColors(nullptr);
    paletteColors.reset();
    for (auto form = forms_.rbegin(); form != forms_.rend(); ++form) delete form->data();
}

int TApplication::Run() {
    if (mainForm_) mainForm_->show();
    return exec();
}

// Every event passes here first: presses and releases tell who holds the mouse. It is also the last
// resort for a handler that was not run guarded: the error is still reported rather than ending
// the program.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    mouseCapture_.Observe(receiver, *event);
    bool handled = true;
    RunReportingErrors([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

QString ErrorReportText(const std::exception& error) {
    QString text = QString::fromUtf8(error.what());
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    return text;
}

// A box opened at once would run its own event loop inside the event that failed, a paint perhaps,
// which Qt does not expect to be entered again; the mouse, though, must be free before anything else
// reaches the window.
void TApplication::ShowException(const std::exception& error) {
    mouseCapture_.Cancel();
    QMetaObject::invokeMethod(
        this, [this, text = ErrorReportText(error)] { ShowErrorBox(text); }, Qt::QueuedConnection);
}

void TApplication::ShowErrorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, Title(), text, QMessageBox::Ok, activeWindow());
    box.exec();
}

}  // namespace ClassLib
