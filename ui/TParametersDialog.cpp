// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TParametersDialog.h"

#include "calc/NumberText.h"
#include "present/WindowTexts.h"
#include "ui/QtText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kFieldWidth = 300;

// Makes one of the dialog's edits with parent as its Qt parent, so the dialog deletes it. The
// object name lets it be found by name, and every field is at least kFieldWidth wide.
QLineEdit* Field(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(kFieldWidth);
    return edit;
}

} // namespace

// The four edits are made in the initialiser list with this dialog as parent, so they exist before
// the form below lays them out.
TParametersDialog::TParametersDialog(QWidget* parent)
    : QDialog(parent), clearance_(Field(this, "ClearanceEdit")),
      project_(Field(this, "ProjectEdit")), line_(Field(this, "LineEdit")),
      author_(Field(this, "AuthorEdit")) {
    setObjectName(QStringLiteral("ParametersDialog"));
    setWindowTitle(Text(cable::kParametersTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* note = new QLabel(Text(cable::kClearanceNote), this);
    note->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(Text(cable::kClearanceCaption), clearance_);
    // The empty caption puts the note in the field column, just under the clearance it explains.
    form->addRow(QString(), note);
    form->addRow(Text(cable::kProjectCaption), project_);
    form->addRow(Text(cable::kLineCaption), line_);
    form->addRow(Text(cable::kAuthorCaption), author_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TParametersDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TParametersDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The copy kept here is what Parameters() returns after Cancel. Only accept replaces it.
void TParametersDialog::Load(const TCalcParameters& parameters) {
    parameters_ = parameters;
    clearance_->setText(parameters.ClearanceText);
    project_->setText(parameters.Project);
    line_->setText(parameters.Line);
    author_->setText(parameters.Author);
    clearance_->setFocus();
}

void TParametersDialog::accept() {
    // Spaces alone count as empty, meaning no clearance is required. The trimmed text is also what
    // gets stored as ClearanceText.
    const QString typed = clearance_->text().trimmed();
    std::optional<double> clearance;
    if (!typed.isEmpty()) {
        clearance = cable::ParseReal(typed.toStdString(), LocaleDecimalSeparator());
        // The negated comparison refuses negative numbers and also a NaN, which fails every
        // comparison. "-1" is refused, "0" is taken.
        if (!clearance || !(*clearance >= 0)) {
            // Returning before QDialog::accept keeps the dialog open and parameters_ unchanged.
            // The bad text is selected so typing replaces it.
            ShowErrorBox(this, cable::ClearanceRefusal(typed.toStdString()));
            clearance_->setFocus();
            clearance_->selectAll();
            return;
        }
        *clearance += 0.0; // "-0" is 0 m
    }
    // The values are in TCalcParameters' field order. They are stored only once the clearance has
    // been read.
    parameters_ = {typed, clearance, project_->text(), line_->text(), author_->text()};
    QDialog::accept();
}
