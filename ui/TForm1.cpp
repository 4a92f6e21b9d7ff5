// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TForm1.h"

#include "ui/QtText.h"
#include "ui/ReportDialog.h"
#include "ui/TAboutBox.h"
#include "ui/TDrawingWindow.h"
#include "ui/TRouteWindow.h"
#include "ui/TWarningLine.h"
#include "ui_TForm1.h"

#include "calc/Calculation.h"
#include "catalogue/Catalogue.h"
#include "io/RouteFile.h"
#include "line/Section.h"
#include "present/Answers.h"
#include "present/Messages.h"
#include "present/RouteMessages.h"
#include "present/RouteTables.h"
#include "present/ShownTexts.h"
#include "present/SpanDrawing.h"
#include "present/WindowTexts.h"
#include "report/HtmlReport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

// The resources live in this static library; registering them twice is harmless.
static void InitCableUiResources() {
    Q_INIT_RESOURCE(CableUi);
}

namespace {

constexpr int kClientWidth = 513;
constexpr int kClientHeight = 322; // below the menu bar
constexpr QPoint kStartPosition(577, 121);
// Bold Liberation Sans at 12 px runs within 2 % of the layout's caption widths; at 11 px it falls
// a tenth short and the captions stop well before their fields.
constexpr int kWindowFontPixels = 12;
constexpr int kVerdictFontPixels = 13;

// The font of the window's controls: Liberation Sans, or Arial where it is missing (the two have
// the same metrics), at a size in pixels; the .ui file gives the weight.
QFont PixelFont(QFont font, int pixels) {
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(pixels);
    return font;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()) {
    InitCableUiResources();
    // The window font before the controls exist: set afterwards, it would lay every control out
    // a second time. The menu bar keeps the desktop's menu font.
    setFont(PixelFont(font(), kWindowFontPixels));
    ui_->setupUi(this);
    ui_->MainMenu1->setFont(QApplication::font(ui_->MainMenu1));

    // Fixed size, minimise but no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    ui_->Label11->setFont(PixelFont(ui_->Label11->font(), kVerdictFontPixels));

    // Labels size themselves to their text, as they will after every new verdict.
    for (QLabel* label : ui_->ClientArea->findChildren<QLabel*>()) {
        label->adjustSize();
    }
    // The family list in the catalogue's order, showing АКСа at start.
    for (const cable::TCableFamily* family : cable::FamilyListOrder()) {
        ui_->ComboBox4->addItem(QString::fromStdString(family->Designation));
    }
    ui_->ComboBox4->setCurrentIndex(
        ui_->ComboBox4->findText(QString::fromStdString(cable::FindFamily(0)->Designation)));
    // A typed text reaches the calculation as typed: no completion, and Enter neither adds it to
    // the list nor swaps it for a similar item.
    for (QComboBox* box : ui_->ClientArea->findChildren<QComboBox*>()) {
        box->setCompleter(nullptr);
    }

    // "Открыть трассу…" and "Параметры расчета…" under "Сохранить отчёт…"; "Вид" > "Чертеж
    // пролета" before "Помощь".
    QAction* openRoute = ui_->N3->addAction(Text(cable::kOpenRouteItem));
    openRoute->setObjectName(QStringLiteral("OpenRouteItem"));
    openRoute->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ui_->N3->addSeparator();
    QAction* parameters = ui_->N3->addAction(Text(cable::kParametersItem));
    parameters->setObjectName(QStringLiteral("ParametersItem"));
    auto* view = new QMenu(Text(cable::kViewMenu), ui_->MainMenu1);
    view->setObjectName(QStringLiteral("ViewMenu"));
    ui_->MainMenu1->insertMenu(ui_->N1->menuAction(), view);
    QAction* drawing = view->addAction(Text(cable::kSpanDrawingItem));
    drawing->setObjectName(QStringLiteral("SpanDrawingItem"));
    drawing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));

    // The status line under the pages: the warnings, no size grip. It keeps the desktop's font, as
    // the menu bar does: made without a parent, it never loads the window's font in the regular
    // face, which nothing else at start needs.
    auto* status = new QStatusBar;
    status->setFont(QApplication::font(status));
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    warningLine_ = new TWarningLine(status);
    warningLine_->setObjectName(QStringLiteral("WarningLine"));
    status->addWidget(warningLine_, 1);
    setStatusBar(status);
    status->setFixedHeight(status->sizeHint().height());

    ui_->ClientArea->setFixedSize(kClientWidth, kClientHeight);
    setFixedSize(kClientWidth,
                 kClientHeight + ui_->MainMenu1->sizeHint().height() + status->height());
    move(kStartPosition);
    ui_->Edit1->setFocus(); // the first control of the tab order is active at start

    using F = cable::TShownField;
    resultEdits_ = {{{F::sfSagWindIce, ui_->Edit4},
                     {F::sfTensionWindIce, ui_->Edit6},
                     {F::sfSagPlus5, ui_->Edit16},
                     {F::sfTensionPlus5, ui_->Edit15},
                     {F::sfLongTermLoad, ui_->Edit17},
                     {F::sfSagPlus50, ui_->Edit5},
                     {F::sfTensionPlus50, ui_->Edit8},
                     {F::sfSagMinus50, ui_->Edit9},
                     {F::sfTensionMinus50, ui_->Edit10},
                     {F::sfSagIceNoWind, ui_->Edit11},
                     {F::sfTensionIceNoWind, ui_->Edit12},
                     {F::sfSagWindNoIce, ui_->Edit13},
                     {F::sfTensionWindNoIce, ui_->Edit14}}};

    connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui_->N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(ui_->N4, &QAction::triggered, this, &TForm1::SaveReportClick);
    connect(openRoute, &QAction::triggered, this, &TForm1::OpenRouteClick);
    connect(parameters, &QAction::triggered, this, &TForm1::ParametersClick);
    connect(drawing, &QAction::triggered, this, &TForm1::SpanDrawingClick);
}

TForm1::~TForm1() = default;

void TForm1::AttachAboutBox(TAboutBox& aboutBox) {
    aboutBox_ = &aboutBox;
}

void TForm1::Button1Click() {
    // One calculation, scaled to its span: the results, the warnings and the drawing all show it.
    section_ = std::make_unique<cable::TSection>(cable::RunSpan(
        CurrentTexts(), LocaleDecimalSeparator(), cable::TGiveUpFigures::gfLastExamined));
    Show(cable::ShownTexts(section_->Calculation, LocaleDecimalSeparator()));
    ShowWarnings();
    ShowSpanDrawing();
    if (!section_->Ok()) {
        ShowErrorBox(this, cable::FaultMessage(section_->Fault));
    }
}

void TForm1::ShowWarnings() {
    if (section_ == nullptr || !section_->Ok()) {
        warningLine_->ShowWarnings({});
        return;
    }
    // The warnings cable-calc prints under the verdict of the same request.
    const std::string separator = LocaleDecimalSeparator();
    warningLine_->ShowWarnings(
        cable::RequestAnswer(cable::ShownTexts(section_->Calculation, separator), *section_,
                             parameters_.Clearance, separator)
            .Warnings);
}

void TForm1::ShowSpanDrawing() {
    if (drawingWindow_ == nullptr) {
        return; // drawn when the window is first opened
    }
    if (section_ == nullptr) {
        drawingWindow_->ShowMessage(Text(cable::kNotCalculatedYet));
    } else if (!section_->Ok()) {
        drawingWindow_->ShowMessage(Text(cable::kCalculationStopped));
    } else {
        drawingWindow_->ShowDrawing(cable::SectionDrawing(*section_, parameters_.Clearance));
    }
}

void TForm1::ParametersClick() {
    if (parametersDialog_ == nullptr) {
        parametersDialog_ = new TParametersDialog(this);
    }
    parametersDialog_->Load(parameters_);
    if (parametersDialog_->exec() == QDialog::Accepted) {
        parameters_ = parametersDialog_->Parameters();
        ShowWarnings();
        ShowSpanDrawing();
        if (routeWindow_ != nullptr) {
            routeWindow_->ApplyClearance(parameters_.Clearance);
        }
    }
}

void TForm1::SpanDrawingClick() {
    if (drawingWindow_ == nullptr) {
        drawingWindow_ = new TDrawingWindow(this);
        drawingWindow_->setWindowTitle(Text(cable::kSpanDrawingTitle));
        ShowSpanDrawing();
    }
    drawingWindow_->show();
    drawingWindow_->raise();
    drawingWindow_->activateWindow();
}

void TForm1::Show(const cable::TShownTexts& shown) {
    for (const auto& [field, edit] : resultEdits_) {
        if (shown.IsReached(field)) {
            edit->setText(QString::fromStdString(shown.Text(field)));
        }
    }
    if (shown.IsReached(cable::TShownField::sfVerdict)) {
        ui_->Label11->setText(QString::fromStdString(shown.Text(cable::TShownField::sfVerdict)));
        ui_->Label11->adjustSize(); // a longer verdict widens the label
    }
}

void TForm1::Button2Click() {
    close();
}

void TForm1::N2Click() {
    if (aboutBox_ != nullptr) {
        aboutBox_->exec();
    }
}

void TForm1::SaveReportClick() {
    // The inputs read as "Рассчитать" reads them; the note's own numbers use '.'.
    cable::TReportRequest request;
    request.Texts = CurrentTexts();
    request.Clearance = parameters_.Clearance;
    request.Project = parameters_.Project.toStdString();
    request.Line = parameters_.Line.toStdString();
    request.Author = parameters_.Author.toStdString();
    const cable::TReportData data = cable::CollectReport(request, LocaleDecimalSeparator());
    if (!data.Ok()) {
        ShowErrorBox(this, cable::FaultMessage(data.Fault()));
        return;
    }
    const QString path = ChooseReportPath();
    if (path.isEmpty()) {
        return;
    }
    WriteReport(this, path, cable::RenderHtmlReport(data));
}

QString TForm1::ChooseReportPath() {
    return AskReportPath(this);
}

std::optional<TRouteFiles> TForm1::ChooseRouteFiles() {
    const QString route = QFileDialog::getOpenFileName(
        this, Text(cable::kOpenRouteTitle),
        routeFolder_.isEmpty() ? QDir::homePath() : routeFolder_, Text(cable::kRouteFileFilter));
    if (route.isEmpty()) {
        return std::nullopt;
    }
    routeFolder_ = QFileInfo(route).absolutePath();
    QFileDialog dialog(this, Text(cable::kOpenProfileTitle), routeFolder_,
                       Text(cable::kRouteFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Reject, Text(cable::kWithoutProfile));
    TRouteFiles files{route, {}};
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        files.Profile = dialog.selectedFiles().front();
    }
    return files;
}

void TForm1::OpenRouteClick() {
    const std::optional<TRouteFiles> files = ChooseRouteFiles();
    if (!files) {
        return;
    }
    // Both files read, every bad row of either reported, before anything is designed.
    const std::string routePath = files->Route.toStdString(); // UTF-8
    const std::string profilePath = files->Profile.toStdString();
    cable::TRouteTables tables;
    try {
        tables = cable::ReadRouteTables(routePath, profilePath);
    } catch (const cable::TRouteFileError& e) {
        ShowErrorBox(this, cable::ReadFailureMessage(e.Path, e.code().message()));
        return;
    }
    if (!tables.Ok()) {
        ShowErrorBox(this, cable::RouteFilesRefusal(routePath, tables.Route.Errors, profilePath,
                                                    tables.Profile.Errors));
        return;
    }
    // The request as it stands but for its span and height, which come from the route.
    cable::TRouteDesign design = cable::DesignRoute(
        CurrentTexts(), LocaleDecimalSeparator(), std::move(tables.Route.Supports),
        std::move(tables.Profile.Points), parameters_.Clearance);
    const std::string stop = design.Route.Outcome == cable::TRouteOutcome::roFault
                                 ? cable::RouteStopText(design)
                                 : std::string();
    if (routeWindow_ == nullptr) {
        routeWindow_ = new TRouteWindow(
            parameters_, [this] { return ChooseReportPath(); }, this);
    }
    routeWindow_->ShowRoute(std::move(design), QFileInfo(files->Route).fileName(),
                            LocaleDecimalSeparator());
    routeWindow_->show();
    routeWindow_->raise();
    routeWindow_->activateWindow();
    if (!stop.empty()) {
        ShowErrorBox(this, stop);
    }
}

cable::TInputTexts TForm1::CurrentTexts() const {
    cable::TInputTexts texts;
    texts.Span = ui_->Edit1->text().toStdString();
    texts.SagPercent = ui_->Edit2->text().toStdString();
    texts.WindRegion = ui_->ComboBox3->currentText().toStdString();
    texts.IceRegion = ui_->ComboBox2->currentText().toStdString();
    texts.Family = ui_->ComboBox4->currentText().toStdString();
    texts.FiberCount = ui_->Edit3->text().toStdString();
    texts.Terrain = ui_->ComboBox1->currentText().toStdString();
    texts.SuspensionHeight = ui_->Edit18->text().toStdString();
    return texts;
}
