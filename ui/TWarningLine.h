// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include <string>
#include <vector>

// The status line's text: warnings in red on one line, one after another. What does not fit ends
// in "…"; the tooltip holds every warning whole, one to a line. text() is the whole line.
class TWarningLine : public QLabel {
public:
    explicit TWarningLine(QWidget* parent = nullptr);

    // The warnings in place of those shown; none clears the line.
    void ShowWarnings(const std::vector<std::string>& warnings);

protected:
    void paintEvent(QPaintEvent* event) override;
};
