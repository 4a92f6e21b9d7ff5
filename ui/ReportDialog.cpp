// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReportDialog.h"

#include "present/WindowTexts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString AskReportPath(QWidget* parent) {
    QString path = QFileDialog::getSaveFileName(
        parent, Text(cable::kSaveReportTitle),
        QDir::home().filePath(Text(cable::kSaveReportFileName)), Text(cable::kSaveReportFilter));
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".html");
    }
    return path;
}
