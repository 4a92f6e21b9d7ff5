// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

class QWidget;

// Where "Сохранить отчёт…" writes a note, asked with the file dialog over parent: a page HTML in
// the home folder at first; ".html" added to a name without a suffix. Empty when cancelled.
QString AskReportPath(QWidget* parent);

// Writes a note's page to path as a whole; a failure shows the error box over parent.
void WriteReport(QWidget* parent, const QString& path, const std::string& page);
