// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/Route.h"
#include "present/Drawing.h"
#include "ui/TParametersDialog.h"

#include <QGraphicsScene>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QGraphicsRectItem;
class QGraphicsView;
class QLabel;
class QListWidget;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTableView;
class TTableModel;

// The window of a route as designed: its summary and verdict, the profile of the whole route,
// which the mouse wheel stretches and shrinks along the route about the pointer and "Вписать"
// fits to the window, the route's warnings in red under it, and the tables of the spans' sags,
// their clearances, the support loads and the sections. Choosing a span's row (or a support's)
// brings it into the middle of the profile, marked. "Сохранить отчёт…" writes the route's note.
//
// The profile is laid out anew for every size and stretch: its height is the view's, its width the
// chosen one, so that its texts stay upright and unscaled and its caption's exaggeration of the
// vertical scale is the one shown.
class TRouteWindow : public QWidget {
    Q_OBJECT

public:
    // parameters: those of "Параметры расчета…", whose title block the note takes when it is saved;
    // askPath: where the note goes, as the main window asks it (empty when the user cancels).
    TRouteWindow(const TCalcParameters& parameters, std::function<QString()> askPath,
                 QWidget* parent = nullptr);
    ~TRouteWindow() override;

    // Shows a route in place of what was shown, whole; fileName names it in the title,
    // separator is the one its request was read with, which its figures are shown with.
    void ShowRoute(cable::TRouteDesign design, const QString& fileName, std::string separator);
    // The route shown designed again with another clearance where a support names none, the view
    // kept.
    void ApplyClearance(std::optional<double> clearance);

    // The route shown, if any; the profile drawn (none when the route has no cable) and its scene.
    const cable::TRouteDesign* Design() const { return design_ ? &*design_ : nullptr; }
    const std::optional<cable::TDrawing>& Drawing() const { return drawing_; }
    QGraphicsScene& Scene() { return scene_; }
    QGraphicsView& View();

    // Span i (from support i to support i + 1), or support j, in the middle of the view, marked.
    void ShowSpan(size_t span);
    void ShowSupport(size_t support);
    // "Вписать": the whole route across the view.
    void Fit();
    // Stretches the profile along the route by factor, keeping the point at viewportX in place.
    void Stretch(double factor, int viewportX);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh(bool fromStart);
    // The profile drawn for the view's size and the chosen width.
    void Layout();
    // Where a page x lies along the route: 0 at the first support, 1 at the last; and back.
    double Fraction(double x) const;
    double PageX(double fraction) const;
    // Scrolls the view so that page x stands at viewportX.
    void ScrollTo(double x, int viewportX);
    void Mark(double fromX, double toX);
    void SaveReportClick();

    const TCalcParameters& parameters_;
    std::function<QString()> askPath_;
    std::optional<cable::TRouteDesign> design_;
    std::string separator_;
    std::optional<cable::TDrawing> drawing_;
    std::vector<double> supportX_; // page x of each support's line in the drawing
    double width_ = 0;             // the drawing's width, page units (pixels)
    bool fitted_ = false;          // the width follows the view's
    std::optional<std::pair<double, double>> marked_; // the marked run, as fractions

    QGraphicsScene scene_;
    QGraphicsRectItem* mark_ = nullptr;
    QAction* fit_;
    QAction* save_;
    QLabel* head_;
    QLabel* verdict_;
    QStackedWidget* pages_;
    QSplitter* split_;
    QGraphicsView* view_;
    QListWidget* warnings_;
    QTabWidget* tabs_;
    QLabel* message_;
    TTableModel* sagModel_;
    TTableModel* clearanceModel_;
    TTableModel* supportModel_;
    TTableModel* sectionModel_;
};
