// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QString>
#include <exception>

#include "platform/glue/MouseCapture.h"

namespace ClassLib {

// The application object: owns the main window, runs the message loop, and is the one place where
// an error that escaped a handler is reported. Qt must never see an exception cross its event loop.
class TApplication : public QApplication {
    Q_OBJECT

  public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    QString Title() const { return applicationName(); }

    // Creates the main window of type T into `reference`; the first form created is the main one.
    template <typename T>
    void CreateForm(T*& reference) {
        reference = new T();
        if (!mainForm_) mainForm_ = reference;
    }
    QWidget* MainForm() const { return mainForm_; }

    // Shows the main window and runs the message loop until it closes.
    int Run();

    // Cancels any mouse capture at once, and shows the error in a message box once the event being
    // handled has returned; the program goes on.
    void ShowException(const std::exception& error);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    void ShowErrorBox(const QString& text);

    QWidget* mainForm_ = nullptr;
    TMouseCapture mouseCapture_;
};

// The text shown for an error: its own message, ending in a full stop.
QString ErrorReportText(const std::exception& error);

// The one application object while it exists, else nullptr.
extern TApplication* Application;

}  // namespace ClassLib
