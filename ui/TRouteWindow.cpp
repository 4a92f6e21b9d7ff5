// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TRouteWindow.h"

#include "present/LineTables.h"
#include "present/Messages.h"
#include "present/ProfileDrawing.h"
#include "present/RouteTables.h"
#include "present/WindowTexts.h"
#include "report/HtmlReport.h"
#include "ui/DrawingScene.h"
#include "ui/QtText.h"
#include "ui/ReportDialog.h"
#include "ui/TableModel.h"

#include <QAction>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <variant>

namespace {

constexpr QSize kStartSize(1000, 720);
// The most the profile is stretched along the route, page units (pixels) per metre; and never
// beyond the scale of its height (ProfileTrueWidth), whose exaggeration its caption states.
constexpr double kMostUnitsPerMetre = 20;
// The least size the profile is drawn at, whatever the view's.
constexpr double kLeastProfileWidth = 200;
constexpr double kLeastProfileHeight = 200;
// One notch of the mouse wheel stretches the profile by this factor, or shrinks it.
constexpr double kNotchFactor = 1.25;
// A mark narrower than this is widened to it about its middle, page units.
constexpr double kLeastMarkWidth = 12;
// The red of the warnings, and the mark's blue.
const QColor kMarkColour(0x2a, 0x6f, 0xdb, 0x30);

// Builds a read-only table that selects one whole row at a time; its selection model exists once
// setModel has run, which the constructor's row-following relies on. Rows are one text line plus 6
// units high. A precision of 200 makes resizeColumnsToContents measure up to 200 rows per column.
QTableView* MakeTable(const char* name, TTableModel* model, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setResizeContentsPrecision(200);
    return table;
}

} // namespace

// The splitter sits inside the stacked pages, and the view, the warnings and the tabs sit inside
// the splitter. The view draws scene_. The four table models have this window as their parent.
TRouteWindow::TRouteWindow(const TCalcParameters& parameters, std::function<QString()> askPath,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), parameters_(parameters), askPath_(std::move(askPath)),
      head_(new QLabel(this)), verdict_(new QLabel(this)), pages_(new QStackedWidget(this)),
      split_(new QSplitter(Qt::Vertical, pages_)), view_(new QGraphicsView(&scene_, split_)),
      warnings_(new QListWidget(split_)), tabs_(new QTabWidget(split_)),
      message_(new QLabel(pages_)), sagModel_(new TTableModel(this)),
      clearanceModel_(new TTableModel(this)), supportModel_(new TTableModel(this)),
      sectionModel_(new TTableModel(this)) {
    setObjectName(QStringLiteral("RouteWindow"));
    resize(kStartSize);

    auto* tools = new QToolBar(this);
    fit_ = tools->addAction(Text(cable::kFitItem));
    fit_->setObjectName(QStringLiteral("FitItem"));
    fit_->setToolTip(Text(cable::kFitTip));
    save_ = tools->addAction(Text(cable::kSaveRouteReportItem));
    save_->setObjectName(QStringLiteral("SaveRouteReportItem"));
    // QKeySequence::Save is the platform's usual save shortcut.
    save_->setShortcut(QKeySequence::Save);

    head_->setObjectName(QStringLiteral("RouteHead"));
    head_->setWordWrap(true);
    head_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    verdict_->setObjectName(QStringLiteral("RouteVerdict"));
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);

    scene_.setBackgroundBrush(Qt::white);
    view_->setObjectName(QStringLiteral("RouteView"));
    view_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->setDragMode(QGraphicsView::ScrollHandDrag);
    view_->setResizeAnchor(QGraphicsView::NoAnchor); // eventFilter places the profile
    // The profile is as high as the view: the height never scrolls, and the scroll bar along the
    // route always takes its room, so that the view's height does not change with the width.
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The least height is the least profile height, plus the scroll bar that is always shown, plus
    // the frame on both sides. This way the viewport can hold a profile of kLeastProfileHeight.
    view_->setMinimumHeight(static_cast<int>(kLeastProfileHeight) +
                            view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                            2 * view_->frameWidth());
    // The wheel and every new size reach the window first (eventFilter).
    view_->viewport()->installEventFilter(this);

    warnings_->setObjectName(QStringLiteral("RouteWarnings"));
    warnings_->setWordWrap(true);
    warnings_->setSelectionMode(QAbstractItemView::NoSelection);
    // The warnings are drawn in the warning colour through the list's palette.
    QPalette red = warnings_->palette();
    red.setColor(QPalette::Text, kWarningColour);
    warnings_->setPalette(red);

    QTableView* sags = MakeTable("RouteSagTable", sagModel_, tabs_);
    QTableView* clearances = MakeTable("RouteClearanceTable", clearanceModel_, tabs_);
    QTableView* supports = MakeTable("RouteSupportTable", supportModel_, tabs_);
    QTableView* sections = MakeTable("RouteSectionTable", sectionModel_, tabs_);
    tabs_->addTab(sags, Text(cable::kRouteSagTab));
    tabs_->addTab(clearances, Text(cable::kRouteClearanceTab));
    tabs_->addTab(supports, Text(cable::kRouteSupportTab));
    tabs_->addTab(sections, Text(cable::kRouteSectionTab));

    split_->addWidget(view_);
    split_->addWidget(warnings_);
    split_->addWidget(tabs_);
    split_->setChildrenCollapsible(false);
    // Extra height is shared 3:1:3 between the drawing, the warnings and the tables. setSizes
    // gives the starting heights.
    split_->setStretchFactor(0, 3);
    split_->setStretchFactor(1, 1);
    split_->setStretchFactor(2, 3);
    split_->setSizes({330, 80, 260});

    message_->setObjectName(QStringLiteral("RouteMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setMargin(24);
    // The first page shows the drawing and the tables, the second a message. Refresh and Layout
    // switch between them.
    pages_->addWidget(split_);
    pages_->addWidget(message_);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(tools);
    layout->addWidget(head_);
    layout->addWidget(verdict_);
    layout->addWidget(pages_, 1);

    connect(fit_, &QAction::triggered, this, &TRouteWindow::Fit);
    connect(save_, &QAction::triggered, this, &TRouteWindow::SaveReportClick);
    // A span's row, chosen by the mouse or the keyboard, brings the span into view; so does a
    // support's row its support.
    const auto follow = [this](QTableView* table, std::function<void(size_t row)> show) {
        // clicked also reports a click on the row that is already current, which currentRowChanged
        // would not. currentRowChanged covers the keyboard.
        connect(table, &QTableView::clicked, this,
                [show](const QModelIndex& index) { show(static_cast<size_t>(index.row())); });
        connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [show](const QModelIndex& current) {
                    // An invalid current index has no row to show.
                    if (current.isValid()) {
                        show(static_cast<size_t>(current.row()));
                    }
                });
    };
    const auto span = [this](size_t row) { ShowSpan(row); };
    follow(sags, span);
    follow(clearances, span);
    follow(supports, [this](size_t row) {
        const size_t rows = supportModel_->Table().GroupRows;
        // The support table has GroupRows rows for each support. With 3 rows each, row 7 shows
        // support 2. With a GroupRows of 0 the row is taken as the support's index.
        ShowSupport(rows > 0 ? row / rows : row);
    });
}

TRouteWindow::~TRouteWindow() = default;

QGraphicsView& TRouteWindow::View() {
    return *view_;
}

// The view's wheel stretches the profile along the route instead of scrolling it; a new size of the
// view lays the profile out anew for it, before the view takes the size (the view keeps its scroll
// position on a resize: its resize anchor is none), keeping the place shown at its left edge.
bool TRouteWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport()) {
        if (event->type() == QEvent::Wheel) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            if (const int delta = wheel->angleDelta().y(); delta != 0) {
                // angleDelta counts eighths of a degree, 120 for a standard notch. One notch up
                // gives a factor of 1.25, one down 1/1.25 = 0.8, and a half notch of 60 gives
                // about 1.118. The stretch is held at the pointer's x.
                Stretch(std::pow(kNotchFactor, delta / 120.0),
                        static_cast<int>(std::lround(wheel->position().x())));
                // Consuming the wheel event keeps the view from scrolling vertically or
                // horizontally.
                return true;
            }
        } else if (event->type() == QEvent::Resize && drawing_) {
            // The left edge's place is kept as a fraction of the route, because page x changes
            // with the new width. With supports at 0 and 2000 and a scroll value of 500, the
            // fraction is 0.25. After a layout 4000 wide the view scrolls to 1000.
            const double at = Fraction(view_->horizontalScrollBar()->value());
            Layout();
            ScrollTo(PageX(at), 0);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TRouteWindow::ShowRoute(cable::TRouteDesign design, const QString& fileName,
                             std::string separator) {
    // The window owns the design it shows. Refresh(true) starts the new route fitted and at its
    // left end.
    design_ = std::move(design);
    separator_ = std::move(separator);
    setWindowTitle(QString::fromStdString(cable::RouteWindowTitle(fileName.toStdString())));
    Refresh(true);
}

void TRouteWindow::ApplyClearance(std::optional<double> clearance) {
    if (!design_) {
        return;
    }
    // The same texts, supports and profile are designed again with the new clearance.
    // Refresh(false) keeps the place shown. Before any route there is nothing to redesign.
    design_ = cable::DesignRoute(design_->Texts, separator_, design_->Supports, design_->Profile,
                                 clearance);
    Refresh(false);
}

void TRouteWindow::Refresh(bool fromStart) {
    // Requires design_ to hold a design; both callers ensure it.
    const cable::TRouteDesign& design = *design_;
    const cable::TRoute& route = design.Route;
    // The summary, the verdict and the warnings cable-calc prints; the stringing tables are the
    // note's.
    const cable::TDocument answer = cable::RouteAnswer(design, {}, separator_);
    QStringList head;
    for (const cable::TBlock& block : answer.Head) {
        // Only the head's paragraphs are shown; other kinds of block are skipped.
        if (const auto* paragraph = std::get_if<cable::TParagraph>(&block)) {
            head << QString::fromStdString(paragraph->PlainText());
        }
    }
    head_->setText(head.join(QLatin1Char('\n')));
    verdict_->setText(QString::fromStdString(answer.Verdict));
    verdict_->setVisible(!answer.Verdict.empty());
    warnings_->clear();
    for (const std::string& warning : answer.Warnings) {
        warnings_->addItem(QString::fromStdString(warning));
    }
    warnings_->setVisible(!answer.Warnings.empty());
    // The note can be saved for any outcome except a fault. Fitting needs a route that is Ok,
    // since only such a route is drawn.
    save_->setEnabled(route.Outcome != cable::TRouteOutcome::roFault);
    fit_->setEnabled(route.Ok());

    if (!route.Ok()) {
        // Without a drawing, the support positions, the mark and the tables are emptied. Fit,
        // Stretch, ShowSpan and ShowSupport then find nothing to act on.
        drawing_.reset();
        supportX_.clear();
        marked_.reset();
        scene_.clear();
        // scene_.clear() deletes every item, the mark's rectangle among them, so its pointer must
        // not be kept.
        mark_ = nullptr;
        for (TTableModel* model : {sagModel_, clearanceModel_, supportModel_, sectionModel_}) {
            model->SetTable({});
        }
        message_->setText(QString::fromStdString(route.Outcome == cable::TRouteOutcome::roFault
                                                     ? cable::RouteStopText(design)
                                                     : std::string(cable::kRouteNotDrawn)));
        pages_->setCurrentWidget(message_);
        return;
    }
    sagModel_->SetTable(cable::RouteSpanSagTable(design, separator_));
    clearanceModel_->SetTable(cable::RouteClearanceTable(design, separator_));
    const std::vector<std::string> names = cable::RouteSupportNames(design);
    supportModel_->SetTable(cable::SupportLoadTable(route.Supports, names, separator_));
    sectionModel_->SetTable(cable::RouteSectionTable(design, separator_));
    for (QTableView* table : tabs_->findChildren<QTableView*>()) {
        table->resizeColumnsToContents();
    }
    pages_->setCurrentWidget(split_);

    // The fraction is read before Layout, while supportX_ still holds the previous drawing's
    // positions.
    const double left = fromStart ? 0 : Fraction(view_->horizontalScrollBar()->value());
    if (fromStart) {
        // A fitted layout takes the viewport's width, so a new route shows whole. Its old mark is
        // dropped.
        fitted_ = true; // the whole route at first
        marked_.reset();
    }
    Layout();
    if (fromStart) {
        ScrollTo(0, 0);
    } else {
        ScrollTo(PageX(left), 0);
    }
}

void TRouteWindow::Layout() {
    if (!design_ || !design_->Route.Ok()) {
        return;
    }
    const cable::TRouteDesign& design = *design_;
    const QSize port = view_->viewport()->size();
    // The profile takes the viewport's height and, when fitted, its width; each is at least 200
    // units.
    const double height = std::max(kLeastProfileHeight, static_cast<double>(port.height()));
    const double fitWidth = std::max(kLeastProfileWidth, static_cast<double>(port.width()));
    // Expects at least one support, as a route that is Ok has.
    const size_t last = design.Supports.size() - 1;
    // This is the width stretching may reach. It is the route's length at 20 units per metre,
    // capped at ProfileTrueWidth, but never less than the fitted width. Supports at chainages 0
    // and 300 m give 6000; with a true width of 2500 and a viewport 900 wide, the cap is 2500.
    const double widest =
        std::max(fitWidth, std::min(kMostUnitsPerMetre * (design.Supports[last].Chainage -
                                                          design.Supports.front().Chainage),
                                    cable::ProfileTrueWidth(design, 0, last, height)));
    // Shrinking to the viewport's width or less switches back to fitted. A fitted profile then
    // follows the viewport's width on every resize.
    fitted_ = fitted_ || width_ <= fitWidth;
    width_ = fitted_ ? fitWidth : std::min(width_, widest);

    cable::TDrawing drawing = cable::ProfileDrawing(design, 0, last, width_, height);
    mark_ = nullptr;
    supportX_.clear();
    // A non-empty Missing means no profile can be drawn. Its text is shown on the message page
    // instead.
    if (!drawing.Missing.empty()) {
        drawing_.reset();
        scene_.clear();
        message_->setText(QString::fromStdString(drawing.Missing));
        pages_->setCurrentWidget(message_);
        return;
    }
    drawing_ = std::move(drawing);
    PaintDrawing(*drawing_, scene_);
    // The scroll range follows the new drawing's extent.
    view_->setSceneRect(scene_.sceneRect());
    for (const cable::TShapeGroup& group : drawing_->Groups) {
        if (group.Role != cable::TShapeRole::srSupport) {
            continue;
        }
        for (const cable::TShape& shape : group.Shapes) {
            if (const auto* line = std::get_if<cable::TDrawingLine>(&shape)) {
                // Each line of a support group gives a support's x, in drawing order.
                supportX_.push_back(line->X1);
            }
        }
    }
    if (supportX_.size() != design.Supports.size()) {
        supportX_.clear(); // not the drawing this window knows: nothing to find in it
    }
    // The mark is kept as fractions of the route, so it is put back at the same place for the new
    // width.
    if (marked_ && supportX_.size() >= 2) {
        Mark(PageX(marked_->first), PageX(marked_->second));
    }
}

// Maps page x to 0 at the first support and 1 at the last. With supports at 100 and 900, x = 300
// gives 0.25. With fewer than two supports known it gives 0, as PageX does.
double TRouteWindow::Fraction(double x) const {
    if (supportX_.size() < 2) {
        return 0;
    }
    return (x - supportX_.front()) / (supportX_.back() - supportX_.front());
}

double TRouteWindow::PageX(double fraction) const {
    if (supportX_.size() < 2) {
        return 0;
    }
    // The inverse of Fraction: with supports at 100 and 900, a fraction of 0.25 gives x = 300.
    return supportX_.front() + fraction * (supportX_.back() - supportX_.front());
}

void TRouteWindow::ScrollTo(double x, int viewportX) {
    // Scrolls so that page x appears viewportX pixels from the viewport's left edge. The scroll
    // bar keeps the value within its range.
    view_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(x - viewportX)));
}

void TRouteWindow::Mark(double fromX, double toX) {
    if (mark_ == nullptr) {
        mark_ = scene_.addRect(QRectF(), Qt::NoPen, kMarkColour);
        mark_->setZValue(-1); // under the drawing
        mark_->setData(kShapeRoleData, -1);
        mark_->setData(kShapeCaseData, -1);
    }
    const double middle = (fromX + toX) / 2;
    // A mark narrower than 12 units is widened about its middle. A support at x = 400 gets 394 to
    // 406; a span from 400 to 700 keeps its width. The mark takes the scene's full height.
    const double half = std::max(kLeastMarkWidth, toX - fromX) / 2;
    mark_->setRect(QRectF(middle - half, 0, 2 * half, scene_.height()));
}

void TRouteWindow::ShowSpan(size_t span) {
    // Span i lies between supports i and i + 1. Any other row, or no drawing, does nothing.
    if (span + 1 >= supportX_.size()) {
        return;
    }
    marked_ = {Fraction(supportX_[span]), Fraction(supportX_[span + 1])};
    Mark(supportX_[span], supportX_[span + 1]);
    // Centres the span's middle in the viewport.
    ScrollTo((supportX_[span] + supportX_[span + 1]) / 2, view_->viewport()->width() / 2);
}

void TRouteWindow::ShowSupport(size_t support) {
    if (support >= supportX_.size()) {
        return;
    }
    const double at = Fraction(supportX_[support]);
    // A support is marked as a span of no width, which Mark widens to kLeastMarkWidth.
    marked_ = {at, at};
    Mark(supportX_[support], supportX_[support]);
    ScrollTo(supportX_[support], view_->viewport()->width() / 2);
}

void TRouteWindow::Fit() {
    if (!drawing_) {
        return;
    }
    // Layout with fitted_ set takes the viewport's width again. The view then goes back to the
    // route's start.
    fitted_ = true;
    Layout();
    ScrollTo(0, 0);
}

void TRouteWindow::Stretch(double factor, int viewportX) {
    if (supportX_.size() < 2) {
        return;
    }
    // The route's place under the pointer is kept through the stretch, so zooming centres on the
    // pointer. If that place is at 0.4 of the route before the stretch, the view scrolls so that
    // 0.4 of the new width lands at the same viewportX.
    const double at = Fraction(view_->mapToScene(QPoint(viewportX, 0)).x());
    width_ *= factor;
    // A stretched width stays until Layout finds it at or below the viewport's width.
    fitted_ = false;
    Layout();
    ScrollTo(PageX(at), viewportX);
}

void TRouteWindow::SaveReportClick() {
    if (!design_ || design_->Route.Outcome == cable::TRouteOutcome::roFault) {
        return;
    }
    cable::TRouteReportData data = cable::CollectRouteReport(*design_);
    // A fault in collecting the data is reported before any file is asked for.
    if (!data.Ok()) {
        ShowErrorBox(this, cable::FaultMessage(data.Fault()));
        return;
    }
    // The title block comes from the parameters this window was given.
    data.Project = parameters_.Project.toStdString();
    data.Line = parameters_.Line.toStdString();
    data.Author = parameters_.Author.toStdString();
    const QString path = askPath_();
    // An empty path means the file dialog was cancelled, and nothing is written.
    if (path.isEmpty()) {
        return;
    }
    WriteReport(this, path, cable::RenderRouteReport(data));
}
