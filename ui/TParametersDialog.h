// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;

// What "Параметры расчета…" sets, kept while the program runs (never on disk): the clearance the
// cable must keep above the ground and the texts of the note's title block.
struct TCalcParameters {
    QString ClearanceText;           // as typed; empty: no clearance required
    std::optional<double> Clearance; // m, what ClearanceText reads as
    QString Project;
    QString Line;
    QString Author;
};

// "Параметры расчета": the required clearance (read with the locale's decimal separator) and the
// note's project, line and author. OK takes them unless the clearance is not a distance of 0 m or
// more: then a message says so and the dialog stays open.
class TParametersDialog : public QDialog {
    Q_OBJECT

public:
    explicit TParametersDialog(QWidget* parent = nullptr);

    // The fields show parameters; Parameters() returns them until OK takes new ones.
    void Load(const TCalcParameters& parameters);
    const TCalcParameters& Parameters() const { return parameters_; }

    void accept() override;

private:
    TCalcParameters parameters_;
    QLineEdit* clearance_;
    QLineEdit* project_;
    QLineEdit* line_;
    QLineEdit* author_;
};
