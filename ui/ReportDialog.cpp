// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReportDialog.h"

#include "io/WholeFile.h"
#include "present/Messages.h"
#include "present/WindowTexts.h"
#include "ui/QtText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <system_error>

// The dialog opens in the home folder with the default report name already filled in.
QString AskReportPath(QWidget* parent) {
    QString path = QFileDialog::getSaveFileName(
        parent, Text(cable::kSaveReportTitle),
        QDir::home().filePath(Text(cable::kSaveReportFileName)), Text(cable::kSaveReportFilter));
    // A cancelled dialog gives an empty path, which must stay empty rather than become ".html"; a
    // name such as "report" becomes "report.html", while "report.htm" stays as typed.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".html");
    }
    return path;
}

void WriteReport(QWidget* parent, const QString& path, const std::string& page) {
    // The UTF-8 bytes keep a path with non-ASCII letters intact on its way to the writer.
    const std::string file = path.toStdString(); // UTF-8
    // Only a non-zero error code counts as a failure.
    if (const std::error_code error = cable::io::WriteFileWhole(file, page)) {
        ShowErrorBox(parent, cable::SaveFailureMessage(file, error.message()));
    }
}
