// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <functional>
#include <stdexcept>

namespace ClassLib {

// Where an exception that escapes a control's handler ends up: Qt must never see one. The
// application installs its own report; until then the text goes to Qt's warning output.
using TErrorReport = std::function<void(const std::exception&)>;

// Installs the report; an empty one restores the default.
void SetErrorReport(TErrorReport report);

void ReportError(const std::exception& error);

// Runs a handler and hands anything it throws to the report. Every published handler runs its body
// through this, and so does the layer wherever it calls a control's own code from Qt: an error
// stops where it was raised and never travels back through the Qt signal or event that led there.
template <typename Handler>
void RunReportingErrors(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ReportError(error);
    } catch (...) {
        ReportError(std::runtime_error("Unknown error"));
    }
}

}  // namespace ClassLib
