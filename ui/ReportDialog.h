// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Where "Сохранить отчёт…" writes a note, asked with the file dialog over parent: a page HTML in
// the home folder at first; ".html" added to a name without a suffix. Empty when cancelled.
QString AskReportPath(QWidget* parent);
