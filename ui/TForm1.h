// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

#include "calc/CalcInput.h"
#include "present/Captions.h"
#include "ui/TParametersDialog.h"

namespace Ui {
class TForm1;
}
class TAboutBox;
class TDrawingWindow;
class TWarningLine;
class QLineEdit;
namespace cable {
struct TSection;
struct TShownTexts;
} // namespace cable

// The main window: eight inputs, thirteen results on three pages, the verdict, the buttons
// "Рассчитать" and "Выход", the status line with the clearance warnings, the file menu that sets
// the calculation's parameters and saves the calculation note, the view menu that opens the span's
// drawing and the help menu.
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

private:
    // "Сохранить отчёт…": the note of the current inputs with the parameters, to the file the
    // user chooses.
    void SaveReportClick();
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
    void ShowError(const std::string& message);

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
};
