// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DrawingScene.h"
#include "ui/PrintDrawing.h"
#include "ui/TAboutBox.h"
#include "ui/TDrawingWindow.h"
#include "ui/TForm1.h"
#include "ui/TParametersDialog.h"
#include "ui/TRouteWindow.h"

#include "present/Captions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

// The output controls in the order a candidate's evaluation writes them, the verdict last.
const QStringList kOutputs = {
    QStringLiteral("Edit4"),  QStringLiteral("Edit6"),  QStringLiteral("Edit16"),
    QStringLiteral("Edit15"), QStringLiteral("Edit17"), QStringLiteral("Edit5"),
    QStringLiteral("Edit8"),  QStringLiteral("Edit9"),  QStringLiteral("Edit10"),
    QStringLiteral("Edit11"), QStringLiteral("Edit12"), QStringLiteral("Edit13"),
    QStringLiteral("Edit14"), QStringLiteral("Label11")};

// The verdict label's text before any calculation has run. Tests compare against it to prove that
// a key press, the about dialog or an error left the window uncalculated.
const QString kStartVerdict = QStringLiteral("Необходимо выбрать кабель на ...кН");
// The verdict shown when no cable of the family holds the load. verdictWidensWithoutOverlap uses
// it as the longest text the verdict label has to take.
const QString kGiveUpVerdict =
    QStringLiteral("Невозможно подобрать необходимый кабель. Измените условия!");

// Builds the verdict from a rated load that is already text, so the caller writes it in the
// locale's form. For example, "3.5" gives "...на 3.5кН", and the decimal-comma tests pass "3,5".
// There is no space between the number and кН, as the window writes it.
QString Verdict(const char* ratedLoad) {
    return QStringLiteral("Необходимо выбрать кабель на ") + QString::fromUtf8(ratedLoad) +
           QStringLiteral("кН");
}

// The window with its file dialogs replaced: "Сохранить отчёт…" writes to Path (nothing when it is
// empty, as when the dialog is cancelled) and counts the times it asked; "Открыть трассу…" opens
// Route.
class TSavingForm : public TForm1 {
public:
    // The answer the replaced report dialog gives. An empty string plays the part of a cancelled
    // dialog, and the window then writes nothing.
    QString Path;
    // Counts the calls to ChooseReportPath. Tests use it to check that the dialog was asked once,
    // or never when a conversion error comes first.
    int Asked = 0;
    // The files "Открыть трассу…" receives, returned as they stand. Tests set it before triggering
    // the action; it is empty until then.
    std::optional<TRouteFiles> Route;

protected:
    // Stands in for the file dialog, so saving opens no modal window. That is why saveReport
    // expects WithModal to see none.
    QString ChooseReportPath() override {
        ++Asked;
        return Path;
    }
    // Returns Route unchanged. OpenRoute and routeFilesRefused set it before each trigger.
    std::optional<TRouteFiles> ChooseRouteFiles() override { return Route; }
};

// Joins the examples folder with a file name. CABLE_EXAMPLES_DIR must expand to a string literal,
// because it is pasted next to "/" at compile time.
QString Example(const char* name) {
    return QStringLiteral(CABLE_EXAMPLES_DIR "/") + QString::fromUtf8(name);
}

// Reads a whole file as UTF-8. A file that is missing or cannot be opened gives an empty string,
// so the startsWith and contains checks fail rather than the run stopping.
QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// "Edit4=1.9" -> ("Edit4", "1.9")
std::pair<QString, QString> Expectation(const QString& item) {
    // Splits at the first '=' only, so "Edit17=4.8" gives ("Edit17", "4.8"). Every item in the
    // tables here holds exactly one.
    const qsizetype at = item.indexOf(QLatin1Char('='));
    return {item.left(at), item.mid(at + 1)};
}

} // namespace

// Each private slot is one test, and each _data slot feeds the slot of the same name row by row.
// init builds a fresh main window and about box before every test, and cleanup destroys them, so a
// test starts from the window's start texts and the C locale.
class TWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startState_data();
    void startState();
    void startWindow();
    void exactlyThreeHandlers();
    void controls_data();
    void controls();
    void fonts_data();
    void fonts();
    void tabOrder();
    void comboItems_data();
    void comboItems();
    void resultCaptions_data();
    void resultCaptions();

    void defaultRequest();
    void requests_data();
    void requests();
    void decimalComma_data();
    void decimalComma();
    void typedComboText_data();
    void typedComboText();
    void typedTextSurvivesEnter_data();
    void typedTextSurvivesEnter();
    void outputsOverwritten();
    void pageAndFocusUnchanged_data();
    void pageAndFocusUnchanged();
    void keysStartNothing_data();
    void keysStartNothing();
    void verdictWidensWithoutOverlap();

    void errorBox_data();
    void errorBox();

    void aboutTexts_data();
    void aboutTexts();
    void aboutOpensModally();
    void aboutCloses_data();
    void aboutCloses();
    void aboutPlacement();

    void exitEndsEventLoop_data();
    void exitEndsEventLoop();

    void fileMenu();
    void saveReport_data();
    void saveReport();
    void saveReportDecimalComma();
    void saveReportCancelled();
    void saveReportConversionError();
    void saveReportUnwritable();
    void saveReportWithParameters();

    void statusLineWarnings();
    void parametersChangeWarnings();
    void parametersRefused();
    void spanDrawing();

    void routeWindow();
    void routeFilesRefused();
    void routeReport();

private:
    // Looks a control up by object name and kind anywhere below root. It aborts the whole run with
    // qFatal when nothing matches, so a renamed or retyped control stops at once instead of a null
    // pointer being used later.
    template <class T> T* Find(QWidget* root, const QString& name) const;
    // Find rooted at the current form_. After SavingForm swaps the window, every later lookup goes
    // to the new one.
    template <class T> T* Control(const QString& name) const { return Find<T>(form_.get(), name); }
    QString Text(const QString& name) const;
    void SetText(const QString& name, const QString& text);
    QStringList Outputs() const;
    void Calculate();
    // Runs action while a timer waits for the modal window it opens and hands it to whileOpen,
    // which must close it. Returns whether a modal window appeared.
    bool WithModal(const std::function<void()>& action,
                   const std::function<void(QWidget*)>& whileOpen);

    // Replaces the window by one whose file dialog answers path, shown as the program shows it.
    TSavingForm* SavingForm(const QString& path);
    // "Открыть трассу…" on files; the route's window, if one was made.
    TRouteWindow* OpenRoute(TSavingForm* form, const TRouteFiles& files);

    // The designer's span: АКСа, 32 fibres, wind 3, ice 2, sag 1.5 %, height 12 m, span 180 m.
    void SetDesignersSpan();
    // "Параметры расчета…" with the given texts, then OK. Returns whether the dialog closed.
    bool SetParameters(const QString& clearance, const QStringList& titleBlock = {});
    // The status line's text. It is empty while cable-calc has nothing to warn of.
    QString Warnings() const { return Text(QStringLiteral("WarningLine")); }

    // Owns the main window under test. SavingForm replaces it with a TSavingForm, destroying the
    // one init made. about_ is attached to each window in turn.
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TAboutBox> about_;
};

// The old window is destroyed when form_ is reassigned. The new one gets the same about box and is
// shown. The run aborts if it never appears on screen, because later mouse and key events need a
// mapped window. The returned pointer stays owned by form_ and is valid until cleanup.
TSavingForm* TWindowTest::SavingForm(const QString& path) {
    auto saving = std::make_unique<TSavingForm>();
    saving->Path = path;
    TSavingForm* raw = saving.get();
    form_ = std::move(saving);
    form_->AttachAboutBox(*about_);
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) {
        qFatal("The window did not show");
    }
    return raw;
}

// findChild searches all descendants, not only direct children, so a control nested in a page or
// the client area is found from the window.
template <class T> T* TWindowTest::Find(QWidget* root, const QString& name) const {
    T* widget = root->findChild<T*>(name);
    if (widget == nullptr) {
        qFatal("No control %s of the expected kind", qPrintable(name));
    }
    return widget;
}

// Reads a control's text by trying each kind with qobject_cast. A combo box gives its current
// text, which for an editable box includes typed text that matches no item. Any other kind aborts
// the run; qFatal does not return, so no value follows it.
QString TWindowTest::Text(const QString& name) const {
    QWidget* widget = Control<QWidget>(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        return box->currentText();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return button->text();
    }
    qFatal("%s has no text", qPrintable(name));
}

// Writes text as a user would leave it. A line edit takes it with setText even when read-only, and
// a combo box takes it as its edit text. Labels, buttons and other kinds abort the run.
void TWindowTest::SetText(const QString& name, const QString& text) {
    QWidget* widget = Control<QWidget>(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        box->setEditText(text);
    } else {
        qFatal("%s takes no text", qPrintable(name));
    }
}

// The output texts in kOutputs order. Tests compare two of these snapshots to show that a step
// changed nothing, or the same thing twice.
QStringList TWindowTest::Outputs() const {
    QStringList texts;
    for (const QString& name : kOutputs) {
        texts << Text(name);
    }
    return texts;
}

// A real mouse click needs the button on screen. When another page is current, Button1 on the
// first page is hidden, and click() emits the same clicked signal without an event.
void TWindowTest::Calculate() {
    auto* button = Control<QPushButton>(QStringLiteral("Button1"));
    if (button->isVisible()) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        button->click();
    }
}

// A modal dialog runs its own event loop inside action(), so only a timer firing within that loop
// can reach it. Polling every 10 ms, it gives up after 500 empty polls, about five seconds, and
// action() must then return by itself.
bool TWindowTest::WithModal(const std::function<void()>& action,
                            const std::function<void(QWidget*)>& whileOpen) {
    bool seen = false;
    int polls = 0;
    QTimer poll;
    poll.setInterval(10);
    // Captures by reference. This holds because the timer is stopped before WithModal returns. A
    // modal widget that exists but is not yet visible counts as not seen, and the next poll tries
    // again.
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            // Stops looking once 500 polls have found nothing, so a test that expects no modal
            // window ends within about five seconds.
            if (++polls > 500) {
                poll.stop();
            }
            return;
        }
        // Stopping first keeps this slot from running again while whileOpen spins nested event
        // loops, for example with qWait or a nested WithModal, as parametersRefused does.
        poll.stop();
        seen = true;
        // Should whileOpen fail before closing it, the window still goes, so the test ends.
        QTimer::singleShot(3000, modal, [modal] { modal->close(); });
        whileOpen(modal);
    });
    poll.start();
    // Returns only when the modal loop ends if a dialog opened. The stop after it covers the case
    // where none appeared and polling was still going.
    action();
    poll.stop();
    return seen;
}

// Runs before every test. QVERIFY here fails that test if the window never shows.
void TWindowTest::init() {
    // Results with a point unless a test asks for another locale.
    QLocale::setDefault(QLocale::c());
    // A new window each time, so texts typed, parameters set and windows opened by one test never
    // reach the next.
    form_ = std::make_unique<TForm1>();
    about_ = std::make_unique<TAboutBox>();
    form_->AttachAboutBox(*about_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// Runs after every test, even a failed one, so the Russian locale set by decimalComma,
// saveReportDecimalComma or statusLineWarnings is reset to the system's.
void TWindowTest::cleanup() {
    about_.reset();
    form_.reset();
    QLocale::setDefault(QLocale::system());
}

// --- The window as it opens -------------------------------------------------------------------

void TWindowTest::startState_data() {
    // One row per input with its start text, then one row per output expecting an empty text. The
    // verdict is left out of that loop because it has its own row with kStartVerdict.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("span") << "Edit1"
                          << "50";
    QTest::newRow("sag") << "Edit2"
                         << "1";
    QTest::newRow("wind region") << "ComboBox3"
                                 << "2";
    QTest::newRow("ice region") << "ComboBox2"
                                << "2";
    QTest::newRow("family") << "ComboBox4"
                            << "АКСа";
    QTest::newRow("fibres") << "Edit3"
                            << "16";
    QTest::newRow("terrain") << "ComboBox1"
                             << "открытая местность";
    QTest::newRow("height") << "Edit18"
                            << "15";
    QTest::newRow("verdict") << "Label11" << kStartVerdict;
    for (const QString& output : kOutputs) {
        if (output != QStringLiteral("Label11")) {
            // The control's object name doubles as the row's tag.
            QTest::newRow(qPrintable(output)) << output << QString();
        }
    }
}

void TWindowTest::startState() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QCOMPARE(Text(control), text);
}

// Checks the main window's frame: name, title, start position, icon, fixed size, title-bar
// buttons, menu bar, status line and pages.
void TWindowTest::startWindow() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Выбор оптического кабеля ООО \"Тиглон\""));
    QCOMPARE(form_->pos(), QPoint(577, 121));
    QVERIFY(!form_->windowIcon().isNull());

    // Fixed size; a minimise box and a close box, no maximise box.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // The client area of 513 x 322 is below the menu bar, the status line below it, without a
    // size grip.
    auto* menuBar = Find<QMenuBar>(form_.get(), QStringLiteral("MainMenu1"));
    QCOMPARE(form_->menuBar(), menuBar);
    auto* client = form_->centralWidget();
    // The client area starts right under the menu bar. With a menu bar of height h, it spans y = h
    // to h + 321.
    QCOMPARE(client->size(), QSize(513, 322));
    QCOMPARE(client->y(), menuBar->height());
    auto* status = Find<QStatusBar>(form_.get(), QStringLiteral("StatusBar1"));
    QCOMPARE(form_->statusBar(), status);
    QVERIFY(!status->isSizeGripEnabled());
    QVERIFY(status->height() >= QFontMetrics(status->font()).height());
    // QRect::bottom() is y + height − 1, so +1 puts the status bar's top at h + 322, right under
    // the client area.
    QCOMPARE(status->geometry(), QRect(0, client->geometry().bottom() + 1, 513, status->height()));
    // The window's height is exactly the sum of the three parts, so nothing lies between them.
    QCOMPARE(form_->height(), menuBar->height() + 322 + status->height());
    QVERIFY(Control<QLabel>(QStringLiteral("WarningLine"))->text().isEmpty());

    // "Файл", "Вид" > "Чертеж пролета", then "Помощь" > "О программе".
    auto* file = Find<QMenu>(form_.get(), QStringLiteral("N3"));
    auto* view = Find<QMenu>(form_.get(), QStringLiteral("ViewMenu"));
    auto* help = Find<QMenu>(form_.get(), QStringLiteral("N1"));
    QCOMPARE(view->title(), QStringLiteral("Вид"));
    QCOMPARE(help->title(), QStringLiteral("Помощь"));
    // The menu bar holds exactly these three menus, in this order.
    QCOMPARE(menuBar->actions(),
             (QList<QAction*>{file->menuAction(), view->menuAction(), help->menuAction()}));
    auto* drawing = form_->findChild<QAction*>(QStringLiteral("SpanDrawingItem"));
    QVERIFY(drawing != nullptr);
    QCOMPARE(drawing->text(), QStringLiteral("Чертеж пролета"));
    QCOMPARE(drawing->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    QCOMPARE(view->actions(), QList<QAction*>{drawing});
    // The dialog and the drawing's and the route's windows are made when first asked for.
    QVERIFY(form_->findChild<TParametersDialog*>() == nullptr);
    QVERIFY(form_->findChild<TDrawingWindow*>() == nullptr);
    QVERIFY(form_->findChild<TRouteWindow*>() == nullptr);
    auto* about = form_->findChild<QAction*>(QStringLiteral("N2"));
    QVERIFY(about != nullptr);
    QCOMPARE(about->text(), QStringLiteral("О программе"));
    QCOMPARE(help->actions(), QList<QAction*>{about});

    // The first page is showing; the about dialog exists, hidden.
    auto* pages = Control<QTabWidget>(QStringLiteral("PageControl1"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    // Three pages, checked by caption and by object name.
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->tabText(0), QStringLiteral("Исходные данные"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Результат выбора"));
    QCOMPARE(pages->tabText(2), QStringLiteral("Температуры и климатика"));
    QCOMPARE(pages->widget(1)->objectName(), QStringLiteral("TabSheet2"));
    QCOMPARE(pages->widget(2)->objectName(), QStringLiteral("TabSheet3"));
    QCOMPARE(about_->objectName(), QStringLiteral("AboutBox"));
    QVERIFY(!about_->isVisible());

    // Neither button is a default button.
    for (const char* name : {"Button1", "Button2"}) {
        auto* button = Control<QPushButton>(QString::fromLatin1(name));
        QVERIFY2(!button->isDefault() && !button->autoDefault(), name);
    }
}

// methodOffset() skips everything inherited from Qt's classes. The list therefore holds only the
// signals, slots and invokables TForm1's own meta-object declares. Sorting makes the check
// independent of declaration order.
void TWindowTest::exactlyThreeHandlers() {
    const QMetaObject* meta = form_->metaObject();
    QStringList own;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        own << QString::fromLatin1(meta->method(i).methodSignature());
    }
    own.sort();
    QCOMPARE(own, (QStringList{QStringLiteral("Button1Click()"), QStringLiteral("Button2Click()"),
                               QStringLiteral("N2Click()")}));
}

void TWindowTest::controls_data() {
    // Every control's place, size and text. Labels size themselves to their text, so for them the
    // width is the room the layout gives the text: the text in the window's font may be narrower.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("text");
    const QString client = QStringLiteral("ClientArea");
    const QString page1 = QStringLiteral("TabSheet1");
    const QString page2 = QStringLiteral("TabSheet2");
    const QString page3 = QStringLiteral("TabSheet3");
    // The row's tag and the control column are the same Latin-1 object name.
    auto row = [](const char* name, const QString& parent, QRect box, const QString& text) {
        QTest::newRow(name) << QString::fromLatin1(name) << parent << box << text;
    };
    row("Label1", client, {112, 8, 262, 13}, "Выбор оптического кабеля завода \"Тиглон\"");
    row("PageControl1", client, {0, 24, 513, 297}, QString());

    row("Label3", page1, {72, 24, 312, 13}, "Введите максимальное расстояние между опорами");
    row("Edit1", page1, {392, 16, 49, 21}, "50");
    row("Label7", page1, {8, 48, 382, 13},
        "Введите стрелу провиса (при t=20С), % от длины между опрами");
    row("Edit2", page1, {392, 40, 49, 21}, "1");
    row("Label4", page1, {32, 72, 346, 13}, "Выберите район по ветровому давлению, согласно карте");
    row("ComboBox3", page1, {392, 64, 49, 21}, "2");
    row("Label5", page1, {112, 96, 275, 13}, "Выберите район по гололеду, согласно карте");
    row("ComboBox2", page1, {392, 88, 49, 21}, "2");
    row("Label9", page1, {168, 120, 202, 13}, "Выберите тип подвесного кабеля");
    row("ComboBox4", page1, {376, 112, 65, 21}, "АКСа");
    row("Label10", page1, {184, 144, 198, 13}, "Введите число волокон в кабеле");
    row("Edit3", page1, {392, 136, 49, 21}, "16");
    row("Label2", page1, {80, 168, 150, 13}, "Выберите тип местности");
    row("ComboBox1", page1, {240, 160, 201, 21}, "открытая местность");
    row("Label32", page1, {280, 192, 98, 13}, "Высота подвеса");
    row("Edit18", page1, {392, 184, 49, 21}, "15");
    row("Label11", page1, {8, 216, 271, 16}, kStartVerdict);
    row("Button1", page1, {344, 244, 75, 25}, "Рассчитать");
    row("Button2", page1, {424, 244, 75, 25}, "Выход");

    row("Label12", page2, {120, 40, 334, 13}, "Режим: максимальный ветер и максимальный гололед");
    row("Label13", page2, {16, 64, 476, 13},
        "Максимальное время действия: не более 15 ч. с повторяемостью раз в 25 лет");
    row("Label6", page2, {80, 88, 205, 13}, "Максимальная стрела провиса, м");
    row("Edit4", page2, {288, 80, 49, 21}, QString());
    row("Label8", page2, {16, 112, 266, 13}, "Максимальная растягивающая нагрузка кН");
    row("Edit6", page2, {288, 104, 49, 21}, QString());
    row("Label28", page2, {144, 144, 257, 13}, "Температура плюс 5 без ветра и гололеда");
    row("Label29", page2, {168, 168, 113, 13}, "Стрела провиса, м");
    row("Edit16", page2, {288, 160, 49, 21}, QString());
    row("Label30", page2, {104, 192, 178, 13}, "Растягивающая нагрузка, кН");
    row("Edit15", page2, {288, 184, 49, 21}, QString());
    row("Label31", page2, {80, 224, 320, 13}, "Длительно допустимая растягивающая нагрузка, кН");
    row("Edit17", page2, {408, 216, 49, 21}, QString());

    row("Label14", page3, {184, 16, 176, 13}, "Ветер и гололед отсутствуют");
    row("Label15", page3, {0, 40, 238, 13}, "Максимальная температура: плюс 50 С");
    row("Label16", page3, {72, 64, 113, 13}, "Стрела провиса, м");
    row("Edit5", page3, {192, 56, 49, 21}, QString());
    row("Label17", page3, {8, 88, 178, 13}, "Растягивающая нагрузка, кН");
    row("Edit8", page3, {192, 80, 49, 21}, QString());
    row("Label18", page3, {264, 40, 237, 13}, "Минимальная температура: минус 50 С");
    row("Label19", page3, {336, 64, 113, 13}, "Стрела провиса, м");
    row("Edit9", page3, {456, 56, 49, 21}, QString());
    row("Label20", page3, {272, 88, 178, 13}, "Растягивающая нагрузка, кН");
    row("Edit10", page3, {456, 80, 49, 21}, QString());
    row("Label21", page3, {208, 120, 146, 13}, "Температура: минус 5 С");
    row("Label22", page3, {8, 144, 207, 13}, "Максимальный гололед без ветра");
    row("Label24", page3, {72, 176, 113, 13}, "Стрела провиса, м");
    row("Edit11", page3, {192, 168, 49, 21}, QString());
    row("Label25", page3, {8, 200, 178, 13}, "Растягивающая нагрузка, кН");
    row("Edit12", page3, {192, 192, 49, 21}, QString());
    row("Label23", page3, {272, 144, 214, 13}, "Максимальный ветер без гололеда");
    row("Label26", page3, {336, 176, 113, 13}, "Стрела провиса, м");
    row("Edit13", page3, {456, 168, 49, 21}, QString());
    row("Label27", page3, {272, 200, 178, 13}, "Растягивающая нагрузка, кН");
    row("Edit14", page3, {456, 192, 49, 21}, QString());
}

// Checks one control's parent, position, size and text.
void TWindowTest::controls() {
    QFETCH(QString, control);
    QFETCH(QString, parent);
    QFETCH(QRect, box);
    QFETCH(QString, text);

    QWidget* widget = Control<QWidget>(control);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->pos(), box.topLeft());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
        // Sized to its text, all of it shown, and no wider than the room the layout gives it.
        QCOMPARE(label->size(), label->sizeHint());
        // Allows three percent over the given width, using integer division. For a box 262 wide,
        // 262 * 3 / 100 = 7, so a label up to 269 passes.
        QVERIFY2(label->width() <= box.width() + box.width() * 3 / 100,
                 qPrintable(QStringLiteral("width %1").arg(label->width())));
        // Height may differ by up to 2 px from the box, since it follows the font's line height.
        QVERIFY2(qAbs(label->height() - box.height()) <= 2,
                 qPrintable(QStringLiteral("height %1").arg(label->height())));
    } else {
        QCOMPARE(widget->size(), box.size());
        // Text() has no branch for a tab widget and would abort, so the page control's text is not
        // read.
        if (!qobject_cast<QTabWidget*>(widget)) {
            QCOMPARE(Text(control), text);
        }
    }
    // The box lies inside its parent's client area, so nothing is cut off at a page's edge.
    QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()),
             qPrintable(QStringLiteral("parent %1 x %2")
                            .arg(widget->parentWidget()->width())
                            .arg(widget->parentWidget()->height())));
}

// Roles are stored as int and turned back into QPalette::ColorRole in fonts(). Label11 has two
// rows: one for its red text and one for its grey background.
void TWindowTest::fonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    QTest::newRow("heading") << "Label1" << 12 << true << int(QPalette::WindowText) << blue;
    QTest::newRow("caption") << "Label7" << 12 << true << int(QPalette::WindowText) << blue;
    QTest::newRow("input") << "Edit1" << 12 << true << int(QPalette::Text) << blue;
    QTest::newRow("list") << "ComboBox1" << 12 << true << int(QPalette::Text) << blue;
    QTest::newRow("output") << "Edit14" << 12 << true << int(QPalette::Text) << blue;
    QTest::newRow("button") << "Button1" << 12 << true << int(QPalette::ButtonText) << blue;
    QTest::newRow("verdict") << "Label11" << 13 << true << int(QPalette::WindowText) << red;
    QTest::newRow("verdict background")
        << "Label11" << 13 << true << int(QPalette::Window) << QColor(227, 227, 227);
    QTest::newRow("window background")
        << "ClientArea" << 12 << true << int(QPalette::Window) << QColor(227, 227, 227);
}

// QFontInfo reports the family actually resolved, not the one asked for, so a font missing on the
// machine fails the test.
void TWindowTest::fonts() {
    QFETCH(QString, control);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    QWidget* widget = Control<QWidget>(control);
    QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->palette().color(QPalette::ColorRole(role)), colour);
}

// Walks the whole focus ring from Edit1 back to itself. It keeps each listed name at its first
// appearance and skips every other widget in the chain, such as labels and the tab bar. A listed
// control missing from the chain makes the lists differ.
void TWindowTest::tabOrder() {
    // The order of the Tab key, which does not follow the rows on the first page.
    const QStringList expected = {
        QStringLiteral("Edit1"),     QStringLiteral("Edit2"),     QStringLiteral("ComboBox2"),
        QStringLiteral("ComboBox4"), QStringLiteral("Edit3"),     QStringLiteral("Button1"),
        QStringLiteral("Button2"),   QStringLiteral("ComboBox1"), QStringLiteral("Edit18"),
        QStringLiteral("ComboBox3"), QStringLiteral("Edit4"),     QStringLiteral("Edit6"),
        QStringLiteral("Edit15"),    QStringLiteral("Edit16"),    QStringLiteral("Edit17"),
        QStringLiteral("Edit5"),     QStringLiteral("Edit8"),     QStringLiteral("Edit9"),
        QStringLiteral("Edit10"),    QStringLiteral("Edit11"),    QStringLiteral("Edit12"),
        QStringLiteral("Edit13"),    QStringLiteral("Edit14")};
    QStringList chain;
    QWidget* first = Control<QWidget>(expected.first());
    QWidget* widget = first;
    do {
        if (expected.contains(widget->objectName()) && !chain.contains(widget->objectName())) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(chain, expected);
}

// Wind and ice regions share the items 1 to 7. Family and terrain lists are compared in their
// shown order.
void TWindowTest::comboItems_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("items");
    const QStringList regions = {"1", "2", "3", "4", "5", "6", "7"};
    QTest::newRow("wind region") << "ComboBox3" << regions;
    QTest::newRow("ice region") << "ComboBox2" << regions;
    QTest::newRow("family") << "ComboBox4"
                            << QStringList{"АКСб", "АКСа", "АКМа", "АКМб", "БКМа", "БКМб"};
    QTest::newRow("terrain") << "ComboBox1"
                             << QStringList{"открытая местность", "с препятствиями ниже опор",
                                            "с препятствиями выше опор"};
}

// Also requires the box to be editable, which typedComboText and typedTextSurvivesEnter rely on.
void TWindowTest::comboItems() {
    QFETCH(QString, control);
    QFETCH(QStringList, items);
    auto* box = Control<QComboBox>(control);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i) {
        shown << box->itemText(i);
    }
    QCOMPARE(shown, items);
    QVERIFY(box->isEditable());
}

// The window's .ui keeps its own caption texts; cable-calc and the calculation note take theirs
// from the same lines of the result pages, which must read the same.
void TWindowTest::resultCaptions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    // The controls that show the page lines, top to bottom; a tab sheet shows its page's caption.
    const QStringList controls = {
        "TabSheet2", "Label12",   "Label13", "Label6",  "Label8",  "Label28", "Label29", "Label30",
        "Label31",   "TabSheet3", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",
        "Label20",   "Label21",   "Label22", "Label24", "Label25", "Label23", "Label26", "Label27"};
    // The controls list and ResultPageLines must have the same length, because row i pairs
    // controls[i] with line i. One line more or fewer would shift every caption after it.
    const auto lines = cable::ResultPageLines();
    QCOMPARE(static_cast<qsizetype>(lines.size()), controls.size());
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const std::string_view caption = lines[static_cast<size_t>(i)].Caption;
        QTest::newRow(qPrintable(controls[i]))
            << controls[i]
            << QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    }
    // The start verdict comes from the library's cable::kStartVerdict, so the window's .ui text is
    // checked against the same source as the note.
    QTest::newRow("Label11 at start")
        << "Label11"
        << QString::fromUtf8(cable::kStartVerdict.data(),
                             static_cast<qsizetype>(cable::kStartVerdict.size()));
}

// A tab sheet's caption is its tab's text, found through the sheet's index in the page control.
void TWindowTest::resultCaptions() {
    QFETCH(QString, control);
    QFETCH(QString, caption);
    if (control.startsWith(QStringLiteral("TabSheet"))) {
        auto* tabs = Control<QTabWidget>(QStringLiteral("PageControl1"));
        QCOMPARE(tabs->tabText(tabs->indexOf(Control<QWidget>(control))), caption);
    } else {
        QCOMPARE(Text(control), caption);
    }
}

// --- Calculations ----------------------------------------------------------------------------

void TWindowTest::defaultRequest() {
    Calculate();
    QCOMPARE(Text(QStringLiteral("Label11")), Verdict("3.5"));
    for (const QString& output : kOutputs) {
        QVERIFY2(!Text(output).isEmpty(), qPrintable(output));
    }
}

// Each row sets five inputs. The fields column lists "name=text" pairs to check exactly. An empty
// list means only the verdict and the non-emptiness of every output are checked.
void TWindowTest::requests_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("windRegion");
    QTest::addColumn<QString>("iceRegion");
    QTest::addColumn<QString>("fibres");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("АКМб, the default request: one step")
        << "АКМб"
        << "50"
        << "2"
        << "2"
        << "16" << Verdict("4")
        << QStringList{"Edit4=1.9",   "Edit6=2.5",   "Edit16=0.45", "Edit15=0.7",  "Edit17=2.97",
                       "Edit5=0.61",  "Edit8=0.51",  "Edit9=0.31",  "Edit10=0.99", "Edit11=1.78",
                       "Edit12=2.27", "Edit13=0.89", "Edit14=1.06"};
    QTest::newRow("АКМб, span 100: the second level is shown")
        << "АКМб"
        << "100"
        << "2"
        << "2"
        << "16" << Verdict("6") << QStringList{"Edit4=3.99", "Edit6=4.79", "Edit17=4.8"};
    QTest::newRow("АКМб, span 150, ice region 4: the strongest cable")
        << "АКМб"
        << "150"
        << "2"
        << "4"
        << "16" << Verdict("12") << QStringList{};
    QTest::newRow("АКМб, 100 fibres, span 80, ice region 3")
        << "АКМб"
        << "80"
        << "2"
        << "3"
        << "100" << Verdict("6") << QStringList{};
    // Even when no cable holds the span, the outputs are filled, and requests() checks that none
    // stays empty.
    QTest::newRow("АКМб, span 200, wind and ice region 7: no cable holds it")
        << "АКМб"
        << "200"
        << "7"
        << "7"
        << "16" << kGiveUpVerdict << QStringList{"Edit4=20.57", "Edit6=16.03"};
    QTest::newRow("АКМа, the default request") << "АКМа"
                                               << "50"
                                               << "2"
                                               << "2"
                                               << "16" << Verdict("4") << QStringList{};
    QTest::newRow("БКМб, the default request")
        << "БКМб"
        << "50"
        << "2"
        << "2"
        << "16" << Verdict("4") << QStringList{"Edit17=3.49"};
    QTest::newRow("БКМа, the default request")
        << "БКМа"
        << "50"
        << "2"
        << "2"
        << "16" << Verdict("4") << QStringList{"Edit17=3.41"};
}

// The inputs not set here keep their start texts: sag 1, terrain open, height 15.
void TWindowTest::requests() {
    QFETCH(QString, family);
    QFETCH(QString, span);
    QFETCH(QString, windRegion);
    QFETCH(QString, iceRegion);
    QFETCH(QString, fibres);
    QFETCH(QString, verdict);
    QFETCH(QStringList, fields);
    SetText(QStringLiteral("ComboBox4"), family);
    SetText(QStringLiteral("Edit1"), span);
    SetText(QStringLiteral("ComboBox3"), windRegion);
    SetText(QStringLiteral("ComboBox2"), iceRegion);
    SetText(QStringLiteral("Edit3"), fibres);
    Calculate();
    QCOMPARE(Text(QStringLiteral("Label11")), verdict);
    for (const QString& field : fields) {
        const auto [name, text] = Expectation(field);
        QCOMPARE(Text(name), text);
    }
    for (const QString& output : kOutputs) {
        QVERIFY2(!Text(output).isEmpty(), qPrintable(output));
    }
}

// The same requests as in requests(), with results expected with a decimal comma. "3,5" in the
// last row shows that the rated load is also formatted by the locale.
void TWindowTest::decimalComma_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("АКМб") << "АКМб"
                          << "50" << Verdict("4")
                          << QStringList{"Edit4=1,9",   "Edit6=2,5",   "Edit16=0,45", "Edit15=0,7",
                                         "Edit17=2,97", "Edit12=2,27", "Edit14=1,06"};
    QTest::newRow("АКМб, span 100")
        << "АКМб"
        << "100" << Verdict("6") << QStringList{"Edit4=3,99", "Edit17=4,8"};
    QTest::newRow("АКСа: a fractional rated load") << "АКСа"
                                                   << "50" << Verdict("3,5") << QStringList{};
}

// The Russian default applies only to this test, since cleanup resets it.
void TWindowTest::decimalComma() {
    QFETCH(QString, family);
    QFETCH(QString, span);
    QFETCH(QString, verdict);
    QFETCH(QStringList, fields);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    SetText(QStringLiteral("ComboBox4"), family);
    SetText(QStringLiteral("Edit1"), span);
    Calculate();
    QCOMPARE(Text(QStringLiteral("Label11")), verdict);
    for (const QString& field : fields) {
        const auto [name, text] = Expectation(field);
        QCOMPARE(Text(name), text);
    }
}

// item is the index of the typed text in the list. For example, АКМб is the fourth family (index
// 3) in АКСб, АКСа, АКМа, АКМб, and wind region "5" is index 4 among 1 to 7.
void TWindowTest::typedComboText_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("item");
    QTest::newRow("family") << "ComboBox4"
                            << "АКМб" << 3;
    QTest::newRow("wind region") << "ComboBox3"
                                 << "5" << 4;
    QTest::newRow("ice region") << "ComboBox2"
                                << "4" << 3;
    QTest::newRow("terrain") << "ComboBox1"
                             << "с препятствиями выше опор" << 2;
}

// Calculates with the item picked from the list, then returns to the first item and checks that
// the outputs differ, so the final comparison means something. It then types the same text
// character by character and expects the picked outputs again, with no item added to the list.
void TWindowTest::typedComboText() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(int, item);
    auto* box = Control<QComboBox>(control);
    const int count = box->count();

    box->setCurrentIndex(item);
    Calculate();
    const QStringList picked = Outputs();

    // Back to the start texts, then the same request typed.
    box->setCurrentIndex(0);
    Calculate();
    QVERIFY(Outputs() != picked);
    box->lineEdit()->clear();
    for (const QChar character : typed) { // keyClicks() takes Latin-1 only
        QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
    QCOMPARE(box->currentText(), typed);
    Calculate();
    QCOMPARE(Outputs(), picked);
    QCOMPARE(box->count(), count);
}

void TWindowTest::typedTextSurvivesEnter_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::newRow("wind region not among the items") << "ComboBox3"
                                                     << "8";
    QTest::newRow("family with a typing error") << "ComboBox4"
                                                << "АКСв";
    QTest::newRow("terrain in another case") << "ComboBox1"
                                             << "Открытая местность";
}

// Qt's editable combo box by default inserts the text on Return. This test shows that neither
// adding nor completion to a similar item happens here. The window must be active for the key
// events to reach the focused box.
void TWindowTest::typedTextSurvivesEnter() {
    // Enter neither adds the typed text to the list nor swaps it for a similar item.
    QFETCH(QString, control);
    QFETCH(QString, typed);
    auto* box = Control<QComboBox>(control);
    const int count = box->count();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    box->setFocus();
    box->lineEdit()->clear();
    for (const QChar character : typed) {
        QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(box->currentText(), typed);
    QCOMPARE(box->count(), count);
}

// The first 13 entries of kOutputs are line edits; the last is the verdict label.
void TWindowTest::outputsOverwritten() {
    // The results are read-only: a computed sag cannot be typed over.
    for (const QString& output : kOutputs.mid(0, 13)) {
        QVERIFY2(Control<QLineEdit>(output)->isReadOnly(), qPrintable(output));
    }
    auto* edit4 = Control<QLineEdit>(QStringLiteral("Edit4"));
    // Typing into a read-only edit leaves it empty.
    QTest::keyClicks(edit4, QStringLiteral("123"));
    QCOMPARE(edit4->text(), QString());
    // Text put into an output field is overwritten and never read; two presses agree.
    SetText(QStringLiteral("ComboBox4"), QStringLiteral("АКМб"));
    // setText bypasses read-only, so junk really sits in the fields before the calculation.
    SetText(QStringLiteral("Edit4"), QStringLiteral("junk"));
    SetText(QStringLiteral("Edit14"), QStringLiteral("99"));
    Calculate();
    const QStringList first = Outputs();
    // The junk is replaced by АКМб's figures on 50 m, the same as in requests().
    QCOMPARE(Text(QStringLiteral("Edit4")), QStringLiteral("1.9"));
    QCOMPARE(Text(QStringLiteral("Edit14")), QStringLiteral("1.06"));
    Calculate();
    QCOMPARE(Outputs(), first);
}

void TWindowTest::pageAndFocusUnchanged_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focused");
    QTest::newRow("inputs") << 0 << "Edit2";
    QTest::newRow("wind and ice") << 1 << "Edit6";
    QTest::newRow("temperatures") << 2 << "Edit10";
}

void TWindowTest::pageAndFocusUnchanged() {
    QFETCH(int, page);
    QFETCH(QString, focused);
    auto* pages = Control<QTabWidget>(QStringLiteral("PageControl1"));
    pages->setCurrentIndex(page);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QWidget* field = Control<QWidget>(focused);
    field->setFocus();
    // Waits, because focus changes arrive through events.
    QTRY_COMPARE(QApplication::focusWidget(), field);

    Control<QPushButton>(QStringLiteral("Button1"))->click();

    QCOMPARE(pages->currentIndex(), page);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(Text(QStringLiteral("Label11")), Verdict("3.5"));
}

void TWindowTest::keysStartNothing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the span") << "Edit1" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the fibres") << "Edit3" << int(Qt::Key_Enter);
    QTest::newRow("Enter in the height") << "Edit18" << int(Qt::Key_Return);
    QTest::newRow("Enter in the family") << "ComboBox4" << int(Qt::Key_Return);
    QTest::newRow("Enter in the terrain") << "ComboBox1" << int(Qt::Key_Return);
    QTest::newRow("Esc in the span") << "Edit1" << int(Qt::Key_Escape);
    QTest::newRow("Esc in the wind region") << "ComboBox3" << int(Qt::Key_Escape);
}

// The short wait lets any queued reaction to the key run. The window is still open afterwards (Esc
// does not close it), and the verdict and Edit4 still hold their start texts.
void TWindowTest::keysStartNothing() {
    QFETCH(QString, control);
    QFETCH(int, key);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QWidget* widget = Control<QWidget>(control);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key(key));
    QTest::qWait(50);
    QVERIFY(form_->isVisible());
    QCOMPARE(Text(QStringLiteral("Label11")), kStartVerdict);
    QCOMPARE(Text(QStringLiteral("Edit4")), QString());
}

// The give-up verdict is the longest text the label takes. The label must grow to its size hint.
void TWindowTest::verdictWidensWithoutOverlap() {
    auto* verdict = Control<QLabel>(QStringLiteral("Label11"));
    const int startWidth = verdict->width();
    SetText(QStringLiteral("ComboBox4"), QStringLiteral("АКМб"));
    SetText(QStringLiteral("Edit1"), QStringLiteral("200"));
    SetText(QStringLiteral("ComboBox3"), QStringLiteral("7"));
    SetText(QStringLiteral("ComboBox2"), QStringLiteral("7"));
    Calculate();
    QCOMPARE(verdict->text(), kGiveUpVerdict);
    QVERIFY(verdict->width() > startWidth);
    QCOMPARE(verdict->size(), verdict->sizeHint());

    // With the longest texts in place no two controls on a page cover each other, and each lies
    // within its page.
    for (const char* parentName : {"ClientArea", "TabSheet1", "TabSheet2", "TabSheet3"}) {
        QWidget* parent = Control<QWidget>(QString::fromLatin1(parentName));
        QList<QWidget*> children;
        for (QObject* child : parent->children()) {
            if (auto* widget = qobject_cast<QWidget*>(child)) {
                children << widget;
            }
        }
        for (qsizetype i = 0; i < children.size(); ++i) {
            QVERIFY2(parent->rect().contains(children[i]->geometry()),
                     qPrintable(children[i]->objectName()));
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                QVERIFY2(!children[i]->geometry().intersects(children[j]->geometry()),
                         qPrintable(children[i]->objectName() + QStringLiteral(" and ") +
                                    children[j]->objectName()));
            }
        }
    }
}

// --- Errors ----------------------------------------------------------------------------------

void TWindowTest::errorBox_data() {
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("sag");
    QTest::addColumn<QString>("iceRegion");
    QTest::addColumn<QString>("message");
    // Both the span and the ice region are bad, and the message names the ice region, so that
    // field is read first.
    QTest::newRow("ice region and span not numbers: the ice region is read first")
        << "xyz"
        << "1"
        << "abc"
        << "'abc' is not a valid integer value";
    QTest::newRow("span not a number") << "5o"
                                       << "1"
                                       << "2"
                                       << "'5o' is not a valid floating point value";
    QTest::newRow("sag 0") << "50"
                           << "0"
                           << "2"
                           << "Стрела провиса должна быть больше 0";
    QTest::newRow("span 0") << "0"
                            << "1"
                            << "2"
                            << "Расстояние между опорами должно быть больше 0";
    QTest::newRow("ice region 8") << "50"
                                  << "1"
                                  << "8"
                                  << "Район по гололеду должен быть от 1 до 7";
    // A span this small passes the "greater than 0" check and fails later, in the arithmetic.
    QTest::newRow("span too short for the arithmetic") << "1e-170"
                                                       << "1"
                                                       << "2"
                                                       << "Floating point division by zero";
}

// Starts from a completed АКМб calculation, so the outputs to keep are real figures; 1.9 m is its
// first output. The error box must be critical, application-modal and have OK only, and the
// outputs must stay as they were.
void TWindowTest::errorBox() {
    QFETCH(QString, span);
    QFETCH(QString, sag);
    QFETCH(QString, iceRegion);
    QFETCH(QString, message);

    // A calculation first, so that "unchanged" means the previous results, not empty fields.
    SetText(QStringLiteral("ComboBox4"), QStringLiteral("АКМб"));
    Calculate();
    const QStringList before = Outputs();
    QCOMPARE(before.first(), QStringLiteral("1.9"));

    SetText(QStringLiteral("Edit1"), span);
    SetText(QStringLiteral("Edit2"), sag);
    SetText(QStringLiteral("ComboBox2"), iceRegion);
    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool appModal = false;
    const bool opened =
        WithModal([this] { Calculate(); },
                  [&](QWidget* modal) {
                      // If the modal window is not a message box, nothing is recorded and the
                      // fallback in WithModal closes it. The empty text then fails the comparison
                      // below.
                      auto* box = qobject_cast<QMessageBox*>(modal);
                      if (box == nullptr) {
                          return;
                      }
                      shown = box->text();
                      icon = box->icon();
                      buttons = box->standardButtons();
                      appModal = box->isModal();
                      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                  });
    QVERIFY(opened);
    QCOMPARE(shown, message);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(appModal);
    QCOMPARE(Outputs(), before);

    // The window stays usable.
    QVERIFY(form_->isVisible() && form_->isEnabled());
    // After the error, a valid 100 m request must still work, giving 6 kN.
    SetText(QStringLiteral("Edit1"), QStringLiteral("100"));
    SetText(QStringLiteral("Edit2"), QStringLiteral("1"));
    SetText(QStringLiteral("ComboBox2"), QStringLiteral("2"));
    Calculate();
    QCOMPARE(Text(QStringLiteral("Label11")), Verdict("6"));
}

// --- The about dialog ------------------------------------------------------------------------

void TWindowTest::aboutTexts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("product line") << "ProductName" << QPoint(160, 16)
                                  << "\"Выбор оптического кабеля производства ООО \"Тиглон\"";
    QTest::newRow("version") << "Version" << QPoint(160, 32) << "Версия: 3.2";
    QTest::newRow("comments")
        << "Comments" << QPoint(160, 72)
        << "Комментарии: Обращаем Ваше внимание, что программа предназначена исключительно в "
           "информационных целях. Рекомендации по выбору приводятся для СПРАВКИ и при соблюдении "
           "правил монтажа и эксплуатации. Конкретный выбор расстояний между опорами и нагрузок "
           "рассчитвается проектными организациями исходя из действительных условий и параметров "
           "проектируемой линии. ";
    QTest::newRow("method") << "Label1" << QPoint(160, 184)
                            << "В программе использована методика расчета цепных линий. А "
                               "климатические нагрузки рассчитаны по ПУЭ-7 ред. Глава 2.5.";
    QTest::newRow("guarantee")
        << "Label6" << QPoint(8, 248)
        << "В связи с тем, что на допустимые расстояния между опорами влияет не только "
           "физико-механические характеристики кабеля, но и в значительной степени условия и "
           "параметры монтажа: Изготовитель оптического кабеля гарантирует лишь соответствие "
           "оптического кабеля по стойкости к максимальным растягивающим нагрузкам.";
}

// A word-wrapped label must be tall enough for all its lines at its width. A single-line label
// must be at least as wide as its size hint. Each label must fit inside the panel.
void TWindowTest::aboutTexts() {
    QFETCH(QString, control);
    QFETCH(QPoint, position);
    QFETCH(QString, text);
    auto* panel = Find<QWidget>(about_.get(), QStringLiteral("Panel1"));
    auto* label = Find<QLabel>(panel, control);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), position);
    // Every line of the text is inside the label, and the label inside the panel.
    if (label->wordWrap()) {
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    } else {
        QVERIFY(label->width() >= label->sizeHint().width());
    }
    QVERIFY(panel->rect().contains(label->geometry()));
    QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(label->font().pixelSize(), 11);
    QVERIFY(!label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

// Checks the about box's fixed frame and contents, then opens it from the menu. Esc must not close
// it, while Return does, through the default OK button, giving Accepted. The main window's typed
// 77 and its start verdict show that opening the box changed nothing there.
void TWindowTest::aboutOpensModally() {
    QCOMPARE(about_->windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(about_->size(), QSize(480, 358));
    QCOMPARE(about_->minimumSize(), about_->maximumSize());
    const Qt::WindowFlags flags = about_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    auto* panel = Find<QFrame>(about_.get(), QStringLiteral("Panel1"));
    QCOMPARE(panel->geometry(), QRect(0, 0, 481, 313));
    QCOMPARE(panel->frameShape(), QFrame::Box);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    auto* picture = Find<QLabel>(panel, QStringLiteral("ProgramIcon"));
    QCOMPARE(picture->geometry(), QRect(8, 16, 144, 184));
    QVERIFY(picture->hasScaledContents());
    auto* ok = Find<QPushButton>(about_.get(), QStringLiteral("OKButton"));
    QCOMPARE(ok->geometry(), QRect(215, 324, 75, 25));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());

    SetText(QStringLiteral("Edit1"), QStringLiteral("77"));
    QWidget* seen = nullptr;
    bool stayedOnEsc = false;
    bool pictureShown = false;
    auto* menuItem = form_->findChild<QAction*>(QStringLiteral("N2"));
    const bool opened = WithModal([menuItem] { menuItem->trigger(); },
                                  [&](QWidget* modal) {
                                      seen = modal;
                                      // Read while the dialog is showing, since the picture is
                                      // loaded when the dialog is first shown.
                                      pictureShown = !picture->pixmap().isNull();
                                      QTest::keyClick(modal, Qt::Key_Escape);
                                      QTest::qWait(50);
                                      stayedOnEsc = modal->isVisible();
                                      QTest::keyClick(modal, Qt::Key_Return);
                                  });
    QVERIFY(opened);
    QCOMPARE(seen, about_.get());
    QVERIFY(stayedOnEsc);
    QVERIFY(pictureShown); // loaded when the dialog is first shown
    QVERIFY(!about_->isVisible());
    QCOMPARE(about_->result(), int(QDialog::Accepted));
    // Back in the main window as it was.
    QCOMPARE(Text(QStringLiteral("Edit1")), QStringLiteral("77"));
    QCOMPARE(Text(QStringLiteral("Label11")), kStartVerdict);
}

// Enter and OK accept; the title bar's close box rejects.
void TWindowTest::aboutCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << "Enter" << int(QDialog::Accepted);
    QTest::newRow("OK") << "OK" << int(QDialog::Accepted);
    QTest::newRow("close box") << "close box" << int(QDialog::Rejected);
}

// Opens the box twice for each way of closing, so it can be shown again after being closed that
// way. The main window stays open each time.
void TWindowTest::aboutCloses() {
    QFETCH(QString, how);
    QFETCH(int, result);
    auto* menuItem = form_->findChild<QAction*>(QStringLiteral("N2"));
    for (int showing = 0; showing < 2; ++showing) {
        const bool opened = WithModal(
            [menuItem] { menuItem->trigger(); },
            [&](QWidget* modal) {
                if (how == QStringLiteral("Enter")) {
                    QTest::keyClick(modal, Qt::Key_Enter);
                } else if (how == QStringLiteral("OK")) {
                    QTest::mouseClick(Find<QPushButton>(modal, QStringLiteral("OKButton")),
                                      Qt::LeftButton);
                } else {
                    modal->close();
                }
            });
        QVERIFY(opened);
        QVERIFY(!about_->isVisible());
        QCOMPARE(about_->result(), result);
        QVERIFY(form_->isVisible());
    }
}

// The first showing is centred on the available screen area, within 2 px in total. The box is then
// moved as a user would drag it, by (−37, 23). The second showing must open at that moved
// position, not centred again.
void TWindowTest::aboutPlacement() {
    auto* menuItem = form_->findChild<QAction*>(QStringLiteral("N2"));
    QPoint firstCentre;
    QRect screenArea;
    const QPoint moveBy(-37, 23);
    QPoint movedTo;
    QVERIFY(WithModal([menuItem] { menuItem->trigger(); },
                      [&](QWidget* modal) {
                          firstCentre = modal->geometry().center();
                          screenArea = modal->screen()->availableGeometry();
                          movedTo = modal->pos() + moveBy;
                          modal->move(movedTo); // as the user drags it
                          modal->close();
                      }));
    QVERIFY2((firstCentre - screenArea.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centre %1,%2 of screen %3,%4")
                            .arg(firstCentre.x())
                            .arg(firstCentre.y())
                            .arg(screenArea.center().x())
                            .arg(screenArea.center().y())));
    QPoint secondPosition;
    QVERIFY(WithModal([menuItem] { menuItem->trigger(); },
                      [&](QWidget* modal) {
                          secondPosition = modal->pos();
                          modal->close();
                      }));
    QCOMPARE(secondPosition, movedTo);
}

// --- The end ---------------------------------------------------------------------------------

void TWindowTest::exitEndsEventLoop_data() {
    QTest::addColumn<bool>("viaButton");
    QTest::newRow("Выход") << true;
    QTest::newRow("close box") << false;
}

// The zero-delay timer fires only once exec()'s loop is running. The guard makes exec() return 1
// after five seconds if closing the window did not end the loop, so the test fails instead of
// hanging. exec() returning 0 shows the loop ended by the window's close.
void TWindowTest::exitEndsEventLoop() {
    QFETCH(bool, viaButton);
    // The about dialog exists, hidden, as in the program; closing the main window still ends the
    // event loop, with status 0.
    QVERIFY(!about_->isVisible());
    QTimer::singleShot(0, form_.get(), [this, viaButton] {
        if (viaButton) {
            QTest::mouseClick(Control<QPushButton>(QStringLiteral("Button2")), Qt::LeftButton);
        } else {
            form_->close();
        }
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form_->isVisible());
}

// Defines main, which makes the application and runs every private slot in the order declared.
// That includes the slots whose definitions follow.
QTEST_MAIN(TWindowTest)
// --- The file menu ---------------------------------------------------------------------------

void TWindowTest::fileMenu() {
    auto* menuBar = Find<QMenuBar>(form_.get(), QStringLiteral("MainMenu1"));
    auto* file = Find<QMenu>(form_.get(), QStringLiteral("N3"));
    QCOMPARE(file->title(), QStringLiteral("Файл"));
    QCOMPARE(menuBar->actions().front(), file->menuAction());
    auto* save = form_->findChild<QAction*>(QStringLiteral("N4"));
    QVERIFY(save != nullptr);
    QCOMPARE(save->text(), QStringLiteral("Сохранить отчёт…"));
    QCOMPARE(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    auto* route = form_->findChild<QAction*>(QStringLiteral("OpenRouteItem"));
    QVERIFY(route != nullptr);
    QCOMPARE(route->text(), QStringLiteral("Открыть трассу…"));
    QCOMPARE(route->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    auto* parameters = form_->findChild<QAction*>(QStringLiteral("ParametersItem"));
    QVERIFY(parameters != nullptr);
    QCOMPARE(parameters->text(), QStringLiteral("Параметры расчета…"));
    QCOMPARE(file->actions().size(), 4);
    QCOMPARE(file->actions().front(), save);
    QCOMPARE(file->actions()[1], route);
    QVERIFY(file->actions()[2]->isSeparator());
    QCOMPARE(file->actions().back(), parameters);
    // The menu bar keeps its height: the client area is where it was.
    QCOMPARE(form_->centralWidget()->y(), menuBar->height());
    // Adding the menu must not change the window's height or the client area's position.
    QCOMPARE(form_->height(), menuBar->height() + 322 + form_->statusBar()->height());
}

// Saving is triggered both from the menu item and from its Ctrl+S shortcut.
void TWindowTest::saveReport_data() {
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("menu item") << false;
    QTest::newRow("Ctrl+S") << true;
}

// The note of the inputs as they stand, without a calculation in the window: АКМб on 100 m takes
// the 6 kN cable; the window's results stay as they were.
void TWindowTest::saveReport() {
    QFETCH(bool, byShortcut);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("записка.html"));
    TSavingForm* form = SavingForm(path);
    SetText(QStringLiteral("Edit1"), QStringLiteral("100"));
    SetText(QStringLiteral("ComboBox4"), QStringLiteral("АКМб"));
    const QStringList before = Outputs();
    // The file dialog is replaced, so no modal window should open. The closer runs only if one
    // does.
    const bool modal = WithModal(
        [&] {
            if (byShortcut) {
                QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier);
            } else {
                form->findChild<QAction*>(QStringLiteral("N4"))->trigger();
            }
        },
        [](QWidget* box) { box->close(); });
    QVERIFY(!modal);
    // Asked once, whichever way the save was triggered.
    QCOMPARE(form->Asked, 1);
    const QString html = FileText(path);
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    QVERIFY(
        html.contains(QStringLiteral("<p class=\"verdict\">Необходимо выбрать кабель на 6кН</p>")));
    QVERIFY(html.contains(QStringLiteral("<tr><td>Расстояние между опорами, м</td><td>100</td>")));
    QVERIFY(html.contains(QStringLiteral("<svg ")));
    QVERIFY(html.endsWith(QStringLiteral("</html>\n")));
    // Nothing beside it, and nothing else in the window changed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("записка.html")});
    QCOMPARE(Outputs(), before);
}

// The inputs are read with the locale's separator; the note's own numbers use '.'.
void TWindowTest::saveReportDecimalComma() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("note.html"));
    TSavingForm* form = SavingForm(path);
    SetText(QStringLiteral("Edit2"), QStringLiteral("1,5"));
    form->findChild<QAction*>(QStringLiteral("N4"))->trigger();
    const QString html = FileText(path);
    QVERIFY(html.contains(QStringLiteral(
        "<tr><td>Стрела провиса при t=20С, % от длины</td><td>1,5</td><td>1.5</td>")));
    // 50 m at 1.5 %: 0.75 m.
    QVERIFY(html.contains(
        QStringLiteral("<tr><td>Стрела провиса при t=20С, м</td><td></td><td>0.75</td>")));
}

// An empty Path plays a cancelled dialog. The dialog is asked once, and no error box follows.
void TWindowTest::saveReportCancelled() {
    TSavingForm* form = SavingForm(QString());
    const bool modal =
        WithModal([form] { form->findChild<QAction*>(QStringLiteral("N4"))->trigger(); },
                  [](QWidget* box) { box->close(); });
    QVERIFY(!modal);
    QCOMPARE(form->Asked, 1);
}

// A request that does not convert shows its error before anything is asked or written.
void TWindowTest::saveReportConversionError() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("note.html"));
    TSavingForm* form = SavingForm(path);
    SetText(QStringLiteral("Edit1"), QStringLiteral("abc"));
    QString message;
    const bool modal =
        WithModal([form] { form->findChild<QAction*>(QStringLiteral("N4"))->trigger(); },
                  [&](QWidget* box) {
                      message = qobject_cast<QMessageBox*>(box)->text();
                      box->close();
                  });
    QVERIFY(modal);
    QCOMPARE(message, QStringLiteral("'abc' is not a valid floating point value"));
    QCOMPARE(form->Asked, 0);
    QVERIFY(!QFile::exists(path));
}

// A file that cannot be written: the usual error box names it and the reason, and no part of a
// file is left.
void TWindowTest::saveReportUnwritable() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("нет/note.html"));
    TSavingForm* form = SavingForm(path);
    QString title;
    QString message;
    const bool modal =
        WithModal([form] { form->findChild<QAction*>(QStringLiteral("N4"))->trigger(); },
                  [&](QWidget* box) {
                      title = box->windowTitle();
                      message = qobject_cast<QMessageBox*>(box)->text();
                      box->close();
                  });
    QVERIFY(modal);
    QCOMPARE(title, QGuiApplication::applicationDisplayName());
    QVERIFY2(message.startsWith(QStringLiteral("Не удалось сохранить отчёт в файл «") + path +
                                QStringLiteral("»: ")),
             qPrintable(message));
    // More than 40 characters beyond the path means a reason follows the fixed prefix.
    QVERIFY(message.size() > path.size() + 40); // the reason follows
    // The temporary folder is still empty afterwards, so neither the missing folder nor a partial
    // file was created.
    QVERIFY(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// --- Warnings, parameters and the span's drawing ------------------------------------------------

namespace {

// The status line expected for 200 m and height 8 with the other start texts. Two cases have their
// lowest point below the ground, at −0.15 and −0.66 m.
const QString kOnTheGround =
    QStringLiteral("Габарит до земли не обеспечен: максимальный ветер и максимальный гололед — "
                   "низшая точка -0.15 м, максимальный гололед без ветра — низшая точка -0.66 м; "
                   "кабель на уровне земли или ниже");
// The warning for the designer's span with a 6 m clearance. The lowest points are 4.39 and 3.53 m.
const QString kBelow6m =
    QStringLiteral("Габарит до земли не обеспечен: максимальный ветер и максимальный гололед — "
                   "низшая точка 4.39 м, максимальный гололед без ветра — низшая точка 3.53 м; "
                   "требуется не менее 6 м");

// The heights a painted span drawing shows, read back through its height scale: each grid line
// with its tick label gives a page y and its height in metres.
struct TDrawnHeights {
    int Ticks = 0;
    std::optional<double> Ground;
    std::optional<double> Clearance;
    std::map<int, double> Lowest; // by load case: the lowest point of its curve
    int Curves = 0;
};

// Builds the page-to-metres scale from the first and last ticks by stacking order, then converts
// the ground line, the clearance line and each cable curve's lowest point. For ticks at y = 400
// for 0 m and y = 100 for 30 m, y = 250 gives 0 + (250 − 400) · 30 / (100 − 400) = 15 m.
TDrawnHeights ReadHeights(const QGraphicsScene& scene) {
    using cable::TShapeRole;
    // Each item carries its role as an int under kShapeRoleData.
    const auto role = [](const QGraphicsItem* item) {
        return static_cast<TShapeRole>(item->data(kShapeRoleData).toInt());
    };
    // A tick's line and label are one group: the same stacking order.
    std::map<qreal, std::pair<double, double>> ticks; // z -> page y, metres
    for (const QGraphicsItem* item : scene.items()) {
        if (role(item) != TShapeRole::srGrid) {
            continue;
        }
        auto& [y, metres] = ticks[item->zValue()];
        if (const auto* line = qgraphicsitem_cast<const QGraphicsLineItem*>(item)) {
            y = item->mapToScene(line->line().p1()).y();
        } else if (const auto* label = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item)) {
            metres = label->text().toDouble();
        }
    }
    TDrawnHeights heights;
    heights.Ticks = static_cast<int>(ticks.size());
    // With fewer than two ticks there is no scale, and only Ticks is set.
    if (ticks.size() < 2) {
        return heights;
    }
    const auto [y0, h0] = ticks.begin()->second;
    const auto [y1, h1] = ticks.rbegin()->second;
    const auto metres = [&](double y) { return h0 + (y - y0) * (h1 - h0) / (y1 - y0); };
    for (const auto& [z, tick] : ticks) {
        // Every tick must fall on the line through the end ticks to within 1e−9 m.
        if (std::abs(metres(tick.first) - tick.second) > 1e-9) {
            heights.Ticks = -1; // the scale is not linear
        }
    }
    for (const QGraphicsItem* item : scene.items()) {
        if (const auto* line = qgraphicsitem_cast<const QGraphicsLineItem*>(item)) {
            const double y = item->mapToScene(line->line().p1()).y();
            if (role(item) == TShapeRole::srGround) {
                heights.Ground = metres(y);
            } else if (role(item) == TShapeRole::srClearance) {
                heights.Clearance = metres(y);
            }
        } else if (const auto* curve = qgraphicsitem_cast<const QGraphicsPathItem*>(item)) {
            if (role(item) == TShapeRole::srCable) {
                ++heights.Curves;
                // Scene y grows downward, so the bounding box's bottom is the curve's lowest
                // point. Two curves with the same case index share one entry, so Curves would
                // exceed Lowest's size; spanDrawing checks both.
                heights.Lowest[item->data(kShapeCaseData).toInt()] =
                    metres(item->mapToScene(curve->path().boundingRect().bottomLeft()).y());
            }
        }
    }
    return heights;
}

// A height read from the drawing is the figure the window shows: truncated to hundredths.
bool Near(double drawn, double shown) {
    return std::trunc(drawn * 100) == std::round(shown * 100);
}

} // namespace

// Writes the sag as "1.5" with a point, which the C locale that init sets reads.
void TWindowTest::SetDesignersSpan() {
    SetText(QStringLiteral("Edit1"), QStringLiteral("180"));
    SetText(QStringLiteral("Edit2"), QStringLiteral("1.5"));
    SetText(QStringLiteral("ComboBox3"), QStringLiteral("3"));
    SetText(QStringLiteral("ComboBox2"), QStringLiteral("2"));
    SetText(QStringLiteral("ComboBox4"), QStringLiteral("АКСа"));
    SetText(QStringLiteral("Edit3"), QStringLiteral("32"));
    SetText(QStringLiteral("Edit18"), QStringLiteral("12"));
}

// Fills the clearance and up to three title-block texts, in the order project, line, author, then
// presses OK. It returns false if the dialog never appeared or was still visible after OK.
bool TWindowTest::SetParameters(const QString& clearance, const QStringList& titleBlock) {
    auto* item = form_->findChild<QAction*>(QStringLiteral("ParametersItem"));
    bool closed = false;
    const bool opened = WithModal(
        [item] { item->trigger(); },
        [&](QWidget* dialog) {
            Find<QLineEdit>(dialog, QStringLiteral("ClearanceEdit"))->setText(clearance);
            const QStringList names = {QStringLiteral("ProjectEdit"), QStringLiteral("LineEdit"),
                                       QStringLiteral("AuthorEdit")};
            for (qsizetype i = 0; i < titleBlock.size(); ++i) {
                Find<QLineEdit>(dialog, names[i])->setText(titleBlock[i]);
            }
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            closed = !dialog->isVisible();
        });
    return opened && closed;
}

// The status line shows what cable-calc warns of under the verdict of the same request, in red,
// with the locale's separator; the next calculation replaces it, and one that stops leaves it
// empty.
void TWindowTest::statusLineWarnings() {
    Calculate();
    QCOMPARE(Warnings(), QString());

    SetText(QStringLiteral("Edit1"), QStringLiteral("200"));
    SetText(QStringLiteral("Edit18"), QStringLiteral("8"));
    Calculate();
    QCOMPARE(Warnings(), kOnTheGround);
    auto* line = Control<QLabel>(QStringLiteral("WarningLine"));
    QCOMPARE(line->toolTip(), kOnTheGround);
    const QColor colour = line->palette().color(QPalette::WindowText);
    // The text must be clearly red, whatever shade the style gives.
    QVERIFY(colour.red() >= 150 && colour.green() < 60 && colour.blue() < 60);
    // One line: the window keeps its size.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    // A single line high, so a long warning does not grow the fixed-size window.
    QCOMPARE(line->height(), QFontMetrics(line->font()).height());

    SetText(QStringLiteral("Edit18"), QStringLiteral("15"));
    Calculate();
    QCOMPARE(Warnings(), QString());

    SetText(QStringLiteral("Edit18"), QStringLiteral("8"));
    Calculate();
    SetText(QStringLiteral("Edit1"), QStringLiteral("abc"));
    // An error after a warning leaves the line empty, not showing the old warning.
    QVERIFY(WithModal([this] { Calculate(); }, [](QWidget* box) { box->close(); }));
    QCOMPARE(Warnings(), QString());

    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    SetText(QStringLiteral("Edit1"), QStringLiteral("200"));
    Calculate();
    // The only points in the warning are decimal points, so replacing each with a comma gives the
    // Russian form.
    QCOMPARE(Warnings(), QString(kOnTheGround).replace(u'.', u','));
}

// The clearance of "Параметры расчета…" applies at once to the span calculated last, and to the
// calculations after it.
void TWindowTest::parametersChangeWarnings() {
    SetDesignersSpan();
    Calculate();
    QCOMPARE(Text(QStringLiteral("Label11")), Verdict("7"));
    QCOMPARE(Warnings(), QString());

    QVERIFY(SetParameters(QStringLiteral("6")));
    QCOMPARE(Warnings(), kBelow6m);
    Calculate();
    QCOMPARE(Warnings(), kBelow6m);

    QVERIFY(SetParameters(QStringLiteral("3.5")));
    QCOMPARE(Warnings(), QString());
    // The dialog shows what was taken.
    QString shown;
    QVERIFY(WithModal(
        [this] { form_->findChild<QAction*>(QStringLiteral("ParametersItem"))->trigger(); },
        [&](QWidget* dialog) {
            shown = Find<QLineEdit>(dialog, QStringLiteral("ClearanceEdit"))->text();
            dialog->close();
        }));
    QCOMPARE(shown, QStringLiteral("3.5"));
}

// A clearance that is not a distance of 0 m or more is refused with the reason, the dialog stays
// open, and closing it keeps the clearance taken before.
void TWindowTest::parametersRefused() {
    QVERIFY(SetParameters(QStringLiteral("6")));
    auto* item = form_->findChild<QAction*>(QStringLiteral("ParametersItem"));
    for (const QString& typed :
         {QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral("6,5")}) {
        QString message;
        bool stayedOpen = false;
        QVERIFY(WithModal(
            [item] { item->trigger(); },
            [&](QWidget* dialog) {
                Find<QLineEdit>(dialog, QStringLiteral("ClearanceEdit"))->setText(typed);
                auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                const bool box = WithModal([ok] { ok->click(); },
                                           [&](QWidget* shown) {
                                               message = qobject_cast<QMessageBox*>(shown)->text();
                                               shown->close();
                                           });
                stayedOpen = box && dialog->isVisible();
                dialog->close();
            }));
        QVERIFY2(stayedOpen, qPrintable(typed));
        QCOMPARE(message,
                 QStringLiteral("Требуемый габарит до земли должен быть числом не меньше 0: «") +
                     typed + QStringLiteral("»"));
    }
    SetDesignersSpan();
    Calculate();
    QCOMPARE(Warnings(), kBelow6m);
}

// Ctrl+D opens the drawing's window; every calculation redraws it: the ground, the clearance line
// and the six cases' curves at the heights of its scale.
void TWindowTest::spanDrawing() {
    QTest::keyClick(form_.get(), Qt::Key_D, Qt::ControlModifier);
    auto* window = form_->findChild<TDrawingWindow*>();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Чертеж пролета"));
    QVERIFY(!window->Drawing());
    QVERIFY(window->Scene().items().isEmpty());
    QCOMPARE(
        Find<QLabel>(window, QStringLiteral("DrawingMessage"))->text(),
        QStringLiteral("Пролет еще не рассчитан: задайте исходные данные и нажмите «Рассчитать»."));

    SetDesignersSpan();
    QVERIFY(SetParameters(QStringLiteral("6")));
    Calculate();
    TDrawnHeights drawn = ReadHeights(window->Scene());
    QVERIFY(drawn.Ticks >= 3);
    QCOMPARE(drawn.Curves, 6);
    QCOMPARE(drawn.Lowest.size(), size_t(6));
    QVERIFY(drawn.Ground && std::abs(*drawn.Ground) < 1e-9);
    QVERIFY(drawn.Clearance && std::abs(*drawn.Clearance - 6) < 1e-9);
    QVERIFY2(Near(drawn.Lowest[0], 4.39),
             qPrintable(QString::number(drawn.Lowest[0]))); // wind, ice
    QVERIFY2(Near(drawn.Lowest[4], 3.53), qPrintable(QString::number(drawn.Lowest[4]))); // ice
    for (const int c : {1, 2, 3, 5}) {
        QVERIFY(drawn.Lowest[c] > 6);
    }

    // Resizable, the drawing fitted to the window.
    QVERIFY(window->minimumSize() != window->maximumSize());
    // m11 is the view's horizontal scale.
    const qreal scale = window->View().transform().m11();
    window->resize(window->width() * 2, window->height() * 2);
    // Waits for the resize to be handled. Doubling the window must raise the scale by more than
    // half.
    QTRY_VERIFY(window->View().transform().m11() > scale * 1.5);

    // "Печать…" loads the print module, which asks for an A4 page; what it prints is a page.
    QPageSize::PageSizeId asked = QPageSize::Custom;
    QVERIFY(
        WithModal([window] { window->findChild<QAction*>(QStringLiteral("PrintItem"))->trigger(); },
                  [&](QWidget* dialog) {
                      if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
                          // The page size the print dialog's printer was set to before the dialog
                          // is closed unused.
                          asked = print->printer()->pageLayout().pageSize().id();
                      }
                      dialog->close();
                  }));
    QCOMPARE(asked, QPageSize::A4);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("span.pdf")));
    // Paints the scene into a PDF file. Its header is ASCII, so reading it as UTF-8 still shows
    // %PDF.
    PaintOnPage(window->Scene(), printer);
    QVERIFY(FileText(printer.outputFileName()).startsWith(QStringLiteral("%PDF")));

    // The cable on the ground after another calculation; none after one that stops.
    SetText(QStringLiteral("Edit1"), QStringLiteral("200"));
    SetText(QStringLiteral("Edit2"), QStringLiteral("1"));
    SetText(QStringLiteral("ComboBox3"), QStringLiteral("2"));
    SetText(QStringLiteral("Edit3"), QStringLiteral("16"));
    SetText(QStringLiteral("Edit18"), QStringLiteral("8"));
    Calculate();
    drawn = ReadHeights(window->Scene());
    QCOMPARE(drawn.Curves, 6);
    QVERIFY(drawn.Clearance && std::abs(*drawn.Clearance - 6) < 1e-9);
    // At 200 m with height 8, the two cases that were below 6 m now end below the ground.
    QVERIFY2(Near(drawn.Lowest[0], -0.14), qPrintable(QString::number(drawn.Lowest[0])));
    QVERIFY2(Near(drawn.Lowest[4], -0.65), qPrintable(QString::number(drawn.Lowest[4])));

    SetText(QStringLiteral("Edit1"), QStringLiteral("abc"));
    QVERIFY(WithModal([this] { Calculate(); }, [](QWidget* box) { box->close(); }));
    // An error clears the scene and shows the stopped message instead of the last span.
    QVERIFY(!window->Drawing());
    QVERIFY(window->Scene().items().isEmpty());
    QCOMPARE(Find<QLabel>(window, QStringLiteral("DrawingMessage"))->text(),
             QStringLiteral("Расчет остановлен ошибкой: пролет не изображается."));
}

// The note takes the parameters: its title block and the clearance with its warning.
void TWindowTest::saveReportWithParameters() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("note.html"));
    TSavingForm* form = SavingForm(path);
    SetDesignersSpan();
    QVERIFY(SetParameters(QStringLiteral("6"),
                          {QStringLiteral("ВОЛС Заречье — Луговое"), QStringLiteral("ВЛ 10 кВ № 7"),
                           QStringLiteral("Иванов И. И.")}));
    form->findChild<QAction*>(QStringLiteral("N4"))->trigger();
    const QString html = FileText(path);
    QVERIFY(
        html.contains(QStringLiteral("<tr><td>Проект</td><td>ВОЛС Заречье — Луговое</td></tr>")));
    QVERIFY(html.contains(QStringLiteral("<tr><td>Линия</td><td>ВЛ 10 кВ № 7</td></tr>")));
    QVERIFY(html.contains(QStringLiteral("<tr><td>Составил</td><td>Иванов И. И.</td></tr>")));
    QVERIFY(html.contains(
        QStringLiteral("<tr><td>Требуемый габарит до земли, м</td><td></td><td>6</td></tr>")));
    QVERIFY(html.contains(kBelow6m));
}

// --- The route ---------------------------------------------------------------------------------

namespace {

// The supports' lines of a painted profile, along the route.
std::vector<QLineF> SupportLines(const QGraphicsScene& scene) {
    std::vector<QLineF> lines;
    for (const QGraphicsItem* item : scene.items()) {
        const auto* line = qgraphicsitem_cast<const QGraphicsLineItem*>(item);
        if (line != nullptr && static_cast<cable::TShapeRole>(item->data(kShapeRoleData).toInt()) ==
                                   cable::TShapeRole::srSupport) {
            lines.push_back(line->line());
        }
    }
    std::sort(lines.begin(), lines.end(),
              [](const QLineF& a, const QLineF& b) { return a.x1() < b.x1(); });
    return lines;
}

// The part of the scene the viewport currently shows, in scene coordinates.
QRectF Visible(const QGraphicsView& view) {
    return view.mapToScene(view.viewport()->rect()).boundingRect();
}

// The first route warning once the clearance is 5 m.
const QString kSpan67Warning = QStringLiteral(
    "Габарит до земли не обеспечен: пролет 6–7 (140 м), пикет 607.4 м, максимальный гололед без "
    "ветра — габарит 4.65 м; требуется не менее 5 м");

} // namespace

// Returns the route window found after the trigger, or null if none was made. A route opened again
// reuses the same window, so the same pointer comes back.
TRouteWindow* TWindowTest::OpenRoute(TSavingForm* form, const TRouteFiles& files) {
    form->Route = files;
    form->findChild<QAction*>(QStringLiteral("OpenRouteItem"))->trigger();
    return form->findChild<TRouteWindow*>();
}

// Ctrl+O on the example route and its ground, then a clearance of 5 m: the route's window shows the
// verdict, the warnings, 23 spans in each span table and the profile of 24 supports over the
// ground, whole. The wheel stretches the profile about the pointer, a span's row brings the span
// into view, "Вписать" shows the route whole again.
void TWindowTest::routeWindow() {
    TSavingForm* form = SavingForm(QString());
    form->Route = TRouteFiles{Example("route.csv"), Example("ground.csv")};
    QTest::keyClick(form, Qt::Key_O, Qt::ControlModifier);
    auto* window = form->findChild<TRouteWindow*>();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Трасса: route.csv"));
    QCOMPARE(Find<QLabel>(window, QStringLiteral("RouteVerdict"))->text(), Verdict("6"));
    auto* warnings = Find<QListWidget>(window, QStringLiteral("RouteWarnings"));
    QCOMPARE(warnings->count(), 1); // support 9а lifted
    // The clearance of the parameters applies at once.
    QVERIFY(SetParameters(QStringLiteral("5")));
    // The clearance applies at once: six spans below 5 m are added to the lifted-support warning.
    QCOMPARE(warnings->count(), 7); // and six spans below 5 m
    QCOMPARE(warnings->item(0)->text(), kSpan67Warning);

    auto* sags = Find<QTableView>(window, QStringLiteral("RouteSagTable"));
    // Twenty-four supports, 1 to 23 with 9а after 9, make 23 spans.
    QCOMPARE(sags->model()->rowCount(), 23);
    QCOMPARE(Find<QTableView>(window, QStringLiteral("RouteClearanceTable"))->model()->rowCount(),
             23);
    std::vector<QLineF> lines = SupportLines(window->Scene());
    QCOMPARE(lines.size(), size_t(24));
    int ground = 0;
    for (const QGraphicsItem* item : window->Scene().items()) {
        ground += item->data(kShapeRoleData).toInt() == int(cable::TShapeRole::srGround);
    }
    QVERIFY(ground >= 2); // its band and its line

    // The whole route at first.
    QGraphicsView& view = window->View();
    QVERIFY(Visible(view).contains(lines.front().p2()) &&
            Visible(view).contains(lines.back().p2()));

    // A notch of the wheel over the middle of span 17–18 stretches the profile and keeps the
    // middle there.
    const QModelIndex row = sags->model()->index(17, 1);
    QCOMPARE(row.data().toString(), QStringLiteral("17–18"));
    // Reads the lines afresh on every call, since zooming redraws the scene and moves them.
    const auto middle = [&] {
        lines = SupportLines(window->Scene());
        return QPointF((lines[17].x1() + lines[18].x1()) / 2,
                       (lines[17].y2() + lines[18].y2()) / 2);
    };
    // 120 units of angle delta make one wheel notch. The event goes straight to the viewport,
    // where the view handles it.
    const auto turn = [&view](QPoint pointer, int notches) {
        QWheelEvent wheel(pointer, view.viewport()->mapToGlobal(pointer), {}, {0, 120 * notches},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
    };
    const QPoint pointer = view.mapFromScene(middle());
    const qreal width = window->Scene().width();
    turn(pointer, 1);
    // One notch stretches the scene's width by 1.25, to within 1 px.
    QVERIFY2(std::abs(window->Scene().width() - width * 1.25) < 1,
             qPrintable(QString::number(window->Scene().width())));
    QVERIFY(std::abs(view.mapFromScene(middle()).x() - pointer.x()) <= 2);

    // Stretched about the route's start, the span leaves the view; its row brings its middle back.
    turn(QPoint(0, pointer.y()), 5);
    QVERIFY(!Visible(view).contains(middle()));
    sags->scrollTo(row);
    QTest::mouseClick(sags->viewport(), Qt::LeftButton, {}, sags->visualRect(row).center());
    QVERIFY(Visible(view).contains(middle()));

    window->findChild<QAction*>(QStringLiteral("FitItem"))->trigger();
    // Fitting makes the scene exactly as wide as the viewport.
    QCOMPARE(window->Scene().width(), qreal(view.viewport()->width()));
    lines = SupportLines(window->Scene());
    QVERIFY(Visible(view).contains(lines.front().p2()) &&
            Visible(view).contains(lines.back().p2()));

    // The route opened again on other texts replaces it in the same window: at a sag of 0.1 % no
    // cable holds section 7–12, whose verdict shows without a profile or tables; a sag that is no
    // number stops the calculation with its message, in the error box as in the window.
    SetText(QStringLiteral("Edit2"), QStringLiteral("0.1"));
    QCOMPARE(OpenRoute(form, *form->Route), window);
    QCOMPARE(Find<QLabel>(window, QStringLiteral("RouteVerdict"))->text(), kGiveUpVerdict);
    QVERIFY(Find<QLabel>(window, QStringLiteral("RouteHead"))
                ->text()
                .endsWith(QStringLiteral(
                    "Анкерный участок опор 7–12: ни один кабель класса не выдерживает нагрузку")));
    QVERIFY(!window->Drawing() && window->Scene().items().isEmpty());
    // The give-up case leaves the sag table empty.
    QCOMPARE(sags->model()->rowCount(), 0);
    SetText(QStringLiteral("Edit2"), QStringLiteral("abc"));
    QString message;
    QVERIFY(WithModal([&] { OpenRoute(form, *form->Route); },
                      [&](QWidget* box) {
                          message = qobject_cast<QMessageBox*>(box)->text();
                          box->close();
                      }));
    // The route's message adds the supports of the section whose sag could not be read.
    QCOMPARE(message, QStringLiteral("'abc' is not a valid floating point value (опоры 1–7)"));
    QCOMPARE(Find<QLabel>(window, QStringLiteral("RouteMessage"))->text(), message);
    QVERIFY(!Find<QLabel>(window, QStringLiteral("RouteVerdict"))->isVisible());
}

// Files with bad rows show every one in Russian in the error box, naming the file; a file that
// cannot be read shows the system's reason. No route window is made, and one already open keeps
// its route.
void TWindowTest::routeFilesRefused() {
    QTemporaryDir folder;
    // Writes a file into the temporary folder and returns its path, aborting the run if it cannot.
    const auto write = [&](const char* name, const char* text) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0) {
            qFatal("Cannot write %s", name);
        }
        return file.fileName();
    };
    // Rows are counted after the header. "2,abc,…" is row 2 (bad chainage) and "3,200,100,0" is
    // row 3 (height 0). Both are reported in one message.
    const QString route = write(
        "опоры.csv", "support,chainage,ground,height\n1,0,100,12\n2,abc,100,12\n3,200,100,0\n");
    const QString profile = write("земля.csv", "chainage,ground\n0,100\n50,x\n");
    const QString missing = folder.filePath(QStringLiteral("нет.csv"));
    TSavingForm* form = SavingForm(QString());
    // Returns the message box's text, or an empty string if no box appeared.
    const auto refusal = [&](const TRouteFiles& files) {
        form->Route = files;
        QString message;
        WithModal([form] { form->findChild<QAction*>(QStringLiteral("OpenRouteItem"))->trigger(); },
                  [&](QWidget* box) {
                      message = qobject_cast<QMessageBox*>(box)->text();
                      box->close();
                  });
        return message;
    };

    QCOMPARE(refusal({route, {}}),
             QStringLiteral("В файле опор «") + route +
                 QStringLiteral("»:\nстрока 2, chainage: «abc» — не число\n"
                                "строка 3, height: высота подвеса должна быть больше 0: «0»"));
    QVERIFY(form->findChild<TRouteWindow*>() == nullptr);

    TRouteWindow* window = OpenRoute(form, {Example("route.csv"), {}});
    QVERIFY(window != nullptr);
    QCOMPARE(refusal({Example("route.csv"), profile}),
             QStringLiteral("В файле профиля земли «") + profile +
                 QStringLiteral("»:\nстрока 2, ground: «x» — не число"));
    // The reason is the standard library's text for a missing file, as the system gives it.
    QCOMPARE(refusal({missing, {}}),
             QStringLiteral("Не удалось прочитать файл «") + missing + QStringLiteral("»: ") +
                 QString::fromStdString(
                     std::make_error_code(std::errc::no_such_file_or_directory).message()));
    // Three refusals later there is still one route window, with the route it had.
    QCOMPARE(form->findChildren<TRouteWindow*>().size(), 1);
    QCOMPARE(window->windowTitle(), QStringLiteral("Трасса: route.csv"));
    QCOMPARE(Find<QTableView>(window, QStringLiteral("RouteSagTable"))->model()->rowCount(), 23);
}

// "Сохранить отчёт…" of the route's window asks where as the main window does (its file dialog,
// here answered by the test) and writes the route's note with the parameters' title block: every
// support by its name in the loads' table.
void TWindowTest::routeReport() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("трасса.html"));
    TSavingForm* form = SavingForm(path);
    QVERIFY(SetParameters(QStringLiteral("5"), {QStringLiteral("ВОЛС Заречье — Луговое")}));
    TRouteWindow* window = OpenRoute(form, {Example("route.csv"), Example("ground.csv")});
    QVERIFY(window != nullptr);
    window->findChild<QAction*>(QStringLiteral("SaveRouteReportItem"))->trigger();
    QCOMPARE(form->Asked, 1);
    const QString html = FileText(path);
    QStringList names;
    // Lists the 24 support names in route order: 1 to 23, with 9а after 9. Each must head a group
    // of seven rows in the loads' table.
    for (int n = 1; n <= 23; ++n) {
        names << QString::number(n);
        if (n == 9) {
            names << QStringLiteral("9а");
        }
    }
    for (const QString& name : names) {
        QVERIFY2(
            html.contains(QStringLiteral("<td rowspan=\"7\">") + name + QStringLiteral("</td>")),
            qPrintable(name));
    }
    QVERIFY(
        html.contains(QStringLiteral("<tr><td>Проект</td><td>ВОЛС Заречье — Луговое</td></tr>")));
    QVERIFY(html.contains(kSpan67Warning));
}

#include "WindowTest.moc"
