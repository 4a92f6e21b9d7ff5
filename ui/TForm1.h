// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

#include "calc/CalcInput.h"
#include "present/Captions.h"
#include "ui/TParametersDialog.h"

namespace Ui {
class TForm1;
}
class TAboutBox;
class TDrawingWindow;
class TRouteWindow;
class TWarningLine;
class QLineEdit;
namespace cable {
struct TSection;
struct TShownTexts;
} // namespace cable

// The files of a route: its supports and, unless Profile is empty, its ground profile.
struct TRouteFiles {
    QString Route;
    QString Profile;
};

// The main window: eight inputs, thirteen results on three pages, the verdict, the buttons
// "Рассчитать" and "Выход", the status line with the clearance warnings, the file menu that saves
// the calculation note, opens a route and sets the calculation's parameters, the view menu that
// opens the span's drawing and the help menu.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The dialog that "О программе" shows; it lives as long as this window.
    void AttachAboutBox(TAboutBox& aboutBox);

private Q_SLOTS:
    void Button1Click(); // "Рассчитать": one calculation on the current texts
    void Button2Click(); // "Выход": closes the window, which ends the program
    void N2Click();      // "О программе": the about dialog, modally

protected:
    // Where "Сохранить отчёт…" writes the note: the file dialog's answer, empty when cancelled.
    virtual QString ChooseReportPath();
    // The files "Открыть трассу…" reads: the file dialog's answer for the supports, then the
    // second dialog's for the ground profile, which "Без профиля" leaves out. None when the first
    // is cancelled.
    virtual std::optional<TRouteFiles> ChooseRouteFiles();

private:
    // "Сохранить отчёт…": the note of the current inputs with the parameters, to the file the
    // user chooses.
    void SaveReportClick();
    // "Открыть трассу…": the route's files read and the route designed on the current request
    // texts and the clearance of the parameters, shown in the route's window (made on first use);
    // files with bad rows, or that cannot be read, show why in the error box and change nothing.
    void OpenRouteClick();
    // "Параметры расчета…": the dialog, made on first use; new parameters apply at once to the
    // warnings and the drawing of the span calculated last.
    void ParametersClick();
    // "Чертеж пролета": the drawing's window, made on first use, shown and raised.
    void SpanDrawingClick();
    // The warnings and the drawing of the span calculated last, with the clearance required now.
    void ShowWarnings();
    void ShowSpanDrawing();
    cable::TInputTexts CurrentTexts() const;
    // Writes the texts a calculation reached into their controls; the others keep theirs.
    void Show(const cable::TShownTexts& shown);

    std::unique_ptr<Ui::TForm1> ui_;
    // The control of each of the thirteen numeric results; the verdict goes to Label11.
    struct TResultEdit {
        cable::TShownField Field;
        QLineEdit* Edit;
    };
    std::array<TResultEdit, cable::kShownFieldCount - 1> resultEdits_{};
    TAboutBox* aboutBox_ = nullptr;
    TWarningLine* warningLine_ = nullptr;
    // The calculation of the last "Рассчитать", scaled to its span; none before the first.
    std::unique_ptr<cable::TSection> section_;
    TCalcParameters parameters_;
    TParametersDialog* parametersDialog_ = nullptr; // made on first use, as the drawing's window
    TDrawingWindow* drawingWindow_ = nullptr;
    TRouteWindow* routeWindow_ = nullptr; // made on first use
    QString routeFolder_;                 // where the last route was opened from
};
