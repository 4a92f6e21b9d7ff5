// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "present/Drawing.h"

#include <QGraphicsScene>
#include <QWidget>

#include <optional>

class QAction;
class QGraphicsView;
class QLabel;
class QStackedWidget;

// A window that shows one drawing of present/ (the span's, or any other) scaled to fit the window,
// with "Печать…" (Ctrl+P) to print it on A4 through Qt's print dialog; without a drawing it shows a
// text that says why. Its owner gives it its title.
class TDrawingWindow : public QWidget {
    Q_OBJECT

public:
    explicit TDrawingWindow(QWidget* parent = nullptr);
    ~TDrawingWindow() override;

    // Shows the drawing in place of what was shown; a drawing with nothing to draw shows its
    // Missing text instead.
    void ShowDrawing(cable::TDrawing drawing);
    // Shows no drawing, only the text.
    void ShowMessage(const QString& text);

    // The drawing shown, if any, and the scene painted from it.
    const std::optional<cable::TDrawing>& Drawing() const { return drawing_; }
    QGraphicsScene& Scene() { return scene_; }
    QGraphicsView& View() { return *view_; }

private:
    // "Печать…": the print module, loaded the first time, prints the scene.
    void PrintClick();

    std::optional<cable::TDrawing> drawing_;
    QGraphicsScene scene_;
    QStackedWidget* pages_;
    QGraphicsView* view_;
    QLabel* message_;
    QAction* print_;
};
