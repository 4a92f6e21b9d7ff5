// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// What the program does to its application object before the first window is made; the window
// tests start the same way.
//
// Qt's own texts (the file and print dialogs, the message box buttons, the line edits' context
// menus) read in Russian, like the window, whatever the system locale: Qt's translation
// qtbase_ru.qm is loaded from Qt's translations folder (Debian: qt6-translations-l10n) or, where
// the system has none, from the program's resources (embedded for Windows, see ui/CMakeLists.txt).
// Without either Qt's texts stay English, with a warning on standard error. The locale, and with
// it the decimal separator of the inputs, stays the system's.
void PrepareApplication(QCoreApplication& application);
