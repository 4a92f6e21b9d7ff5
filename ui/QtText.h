// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <string>
#include <string_view>

class QWidget;

// present/'s texts as the windows show them.

// A text of present/ (UTF-8) as a Qt string.
inline QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The decimal separator of the user's locale, for the texts typed and shown alike.
std::string LocaleDecimalSeparator();

// The red of warnings and of figures that fall short.
inline const QColor kWarningColour(0xbb, 0x00, 0x00);

// The application's standard error box over parent: the message, an OK button, modal.
void ShowErrorBox(QWidget* parent, const std::string& message);
