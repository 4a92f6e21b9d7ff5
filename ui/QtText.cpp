// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtText.h"

#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>

// A default QLocale follows the application's default locale; the separator comes back in UTF-8.
std::string LocaleDecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

void ShowErrorBox(QWidget* parent, const std::string& message) {
    // The box's title is the application's display name.
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), Text(message),
                          QMessageBox::Ok);
}
