// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Startup.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>

// Qt's own texts after the program's start-up. CTest runs the suite in the C locale, where Qt
// reads English unless the program translates it.
class TStartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void lineEditContextMenu();
    void saveDialog();
    void localeStaysTheSystems();
    void embeddedTranslation();
};

void TStartupTest::initTestCase() {
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    PrepareApplication(*QCoreApplication::instance());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
}

void TStartupTest::messageBoxButtons_data() {
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Cancel") << QMessageBox::Cancel << QStringLiteral("Отмена");
    QTest::newRow("Yes") << QMessageBox::Yes << QStringLiteral("&Да");
    QTest::newRow("No") << QMessageBox::No << QStringLiteral("&Нет");
    QTest::newRow("Save") << QMessageBox::Save << QStringLiteral("Сохранить");
}

void TStartupTest::messageBoxButtons() {
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(QString, text);
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"), button);
    QCOMPARE(box.button(button)->text(), text);
}

// The menu of a right click in an input field.
void TStartupTest::lineEditContextMenu() {
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
    }
    QVERIFY2(texts.contains(QStringLiteral("&Копировать")), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(QStringLiteral("В&ставить")), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(QStringLiteral("Выделить всё")), qPrintable(texts.join(u'|')));
}

// Qt's own file dialog, as "Сохранить отчёт…" shows it where the desktop offers none.
void TStartupTest::saveDialog() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), QStringLiteral("&Сохранить"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    auto* fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    QVERIFY(fileName != nullptr);
    QCOMPARE(fileName->text(), QStringLiteral("&Имя файла:"));
}

// Only the texts are Russian: the inputs keep the system locale's decimal separator.
void TStartupTest::localeStaysTheSystems() {
    QCOMPARE(QLocale(), QLocale::system());
}

// Where the build embeds the translation (Windows, or CABLE_EMBED_QT_TRANSLATION=ON), it is in the
// resources, whole; elsewhere the program does without it.
void TStartupTest::embeddedTranslation() {
    const QString embedded = QStringLiteral(":/cable/translations/qtbase_ru.qm");
#ifdef CABLE_EMBED_QT_TRANSLATION
    QTranslator translator;
    QVERIFY(translator.load(embedded));
    QCOMPARE(translator.translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
#else
    QVERIFY(!QFile::exists(embedded));
#endif
}

QTEST_MAIN(TStartupTest)
#include "StartupTest.moc"
