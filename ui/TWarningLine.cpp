// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TWarningLine.h"

#include "ui/QtText.h"

#include "present/WindowTexts.h"

#include <QPainter>
#include <QStyle>

namespace {

// The red of the drawing's clearance line.

} // namespace

TWarningLine::TWarningLine(QWidget* parent) : QLabel(parent) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, kWarningColour);
    setPalette(palette);
    // As wide as the status line gives it, never wider: a long text does not widen the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumHeight(fontMetrics().height());
}

void TWarningLine::ShowWarnings(const std::vector<std::string>& warnings) {
    QString line;
    QString whole;
    for (const std::string& warning : warnings) {
        if (!line.isEmpty()) {
            line += QString::fromUtf8(cable::kWarningSeparator);
            whole += QLatin1Char('\n');
        }
        line += QString::fromStdString(warning);
        whole += QString::fromStdString(warning);
    }
    setText(line);
    setToolTip(whole);
}

void TWarningLine::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          shown, QPalette::WindowText);
}
