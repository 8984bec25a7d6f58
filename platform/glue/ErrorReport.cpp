// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "platform/glue/ErrorReport.h"

#include <QtGlobal>
#include <utility>

namespace ClassLib {

namespace {

TErrorReport& InstalledReport() {
    static TErrorReport report;
    return report;
}

}  // namespace

void SetErrorReport(TErrorReport report) {
    InstalledReport() = std::move(report);
}

void ReportError(const std::exception& error) {
    if (InstalledReport())
        InstalledReport()(error);
    else
        qWarning("%s", error.what());
}

}  // namespace ClassLib
