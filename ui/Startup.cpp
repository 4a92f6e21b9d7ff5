// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Startup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Loads Qt's Russian translation and installs it; false when there is none.
bool InstallQtTranslation(QCoreApplication& application) {
    const QString name = QStringLiteral("qtbase_ru");
    auto* translator = new QTranslator(&application);
    if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        translator->load(name, QStringLiteral(":/cable/translations"))) {
        return QCoreApplication::installTranslator(translator);
    }
    delete translator;
    return false;
}

} // namespace

void PrepareApplication(QCoreApplication& application) {
#ifdef CABLE_EMBED_QT_TRANSLATION
    Q_INIT_RESOURCE(QtTranslations); // outside any namespace, as Qt asks
#endif
    if (!InstallQtTranslation(application)) {
        qWarning(
            "Qt's Russian translation qtbase_ru.qm was not found: Qt's own texts stay English");
    }
}
