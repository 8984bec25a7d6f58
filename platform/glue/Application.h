// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <vector>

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

    // Creates a window of type T into `reference`, owned by the application, which destroys it last
    // created first unless it was destroyed before; the first form created is the main one.
    template <typename T>
    void CreateForm(T*& reference) {
        reference = new T();
        forms_.emplace_back(reference);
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

    std::vector<QPointer<QWidget>> forms_;
    QPointer<QWidget> mainForm_;
    TMouseCapture mouseCapture_;
};

// The text shown for an error: its own message, ending in a full stop.
QString ErrorReportText(const std::exception& error);

// The one application object while it exists, else nullptr.
extern TApplication* Application;

}  // namespace ClassLib
