// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TDrawingWindow.h"

#include "present/WindowTexts.h"
#include "ui/DrawingScene.h"
#include "ui/PrintDrawing.h"
#include "ui/QtText.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QLibrary>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The window's first size in pixels; the view scales the drawing to whatever size follows.
constexpr QSize kStartSize(700, 420);

// A view that scales its scene to fit whenever its size changes, keeping the proportions.
class TFittedView : public QGraphicsView {
public:
    using QGraphicsView::QGraphicsView;

protected:
    // The base class runs first so the viewport already has its new size when the scene is fitted;
    // an empty rectangle, as left by ShowMessage, is not fitted.
    void resizeEvent(QResizeEvent* event) override {
        QGraphicsView::resizeEvent(event);
        if (scene() != nullptr && !scene()->sceneRect().isEmpty()) {
            fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
        }
    }
};

// The print module's entry, loaded once: the module lies beside the program (in the build, and on
// Windows) or, installed, in lib/cable-selector/modules beside its bin/. Null when it cannot be
// loaded; error then says why.
TPrintScene LoadPrintModule(QString& error) {
    // Both statics outlive the call: once the entry is resolved, later calls break out of the loop
    // at once, and the library stays loaded while its function pointer is used. A failed load
    // leaves the entry null, so the next click searches again.
    static QLibrary module;
    static TPrintScene entry = nullptr;
    const QString programFolder = QCoreApplication::applicationDirPath();
    for (const QString& folder :
         {programFolder, programFolder + QStringLiteral("/../lib/cable-selector/modules")}) {
        if (entry != nullptr) {
            break;
        }
        // QLibrary adds the platform's prefix and suffix to the bare module name, and resolve
        // loads the library before looking up the entry.
        module.setFileName(folder + QLatin1Char('/') + QLatin1String(kPrintModuleName));
        entry = reinterpret_cast<TPrintScene>(module.resolve(kPrintSceneEntry));
        if (entry == nullptr) {
            // When both folders fail, error keeps the reason from the last folder tried.
            error = module.errorString();
        }
    }
    return entry;
}

} // namespace

// The members are built in the header's order: scene_ exists before view_ takes its address, and
// pages_ exists before the view and the label are parented to it.
TDrawingWindow::TDrawingWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), pages_(new QStackedWidget(this)),
      view_(new TFittedView(&scene_, pages_)), message_(new QLabel(pages_)),
      print_(new QAction(Text(cable::kPrintItem), this)) {
    setObjectName(QStringLiteral("DrawingWindow"));
    resize(kStartSize);
    scene_.setBackgroundBrush(Qt::white);
    view_->setObjectName(QStringLiteral("DrawingView"));
    view_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Scroll bars stay off because the view always fits the whole scene.
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    message_->setObjectName(QStringLiteral("DrawingMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setMargin(24);
    pages_->addWidget(view_);
    pages_->addWidget(message_);

    print_->setObjectName(QStringLiteral("PrintItem"));
    print_->setShortcut(QKeySequence::Print);
    auto* tools = new QToolBar(this);
    tools->addAction(print_);
    connect(print_, &QAction::triggered, this, &TDrawingWindow::PrintClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(tools);
    layout->addWidget(pages_);
    // The window starts on the message page with empty text and with printing disabled.
    ShowMessage(QString());
}

TDrawingWindow::~TDrawingWindow() = default;

// A non-empty Missing goes through ShowMessage, which also clears any drawing shown before.
void TDrawingWindow::ShowDrawing(cable::TDrawing drawing) {
    if (!drawing.Missing.empty()) {
        ShowMessage(QString::fromStdString(drawing.Missing));
        return;
    }
    drawing_ = std::move(drawing);
    PaintDrawing(*drawing_, scene_);
    print_->setEnabled(true);
    pages_->setCurrentWidget(view_);
    // resizeEvent fits the scene only when the size changes, so a window already open at its size
    // needs an explicit fit here.
    view_->fitInView(scene_.sceneRect(), Qt::KeepAspectRatio);
}

void TDrawingWindow::ShowMessage(const QString& text) {
    drawing_.reset();
    scene_.clear();
    // A null rectangle makes TFittedView skip fitting and PaintOnPage return early.
    scene_.setSceneRect(QRectF());
    message_->setText(text);
    print_->setEnabled(false);
    pages_->setCurrentWidget(message_);
}

void TDrawingWindow::PrintClick() {
    // Without a drawing there is nothing to print, even though the action is normally disabled
    // then.
    if (!drawing_) {
        return;
    }
    QString error;
    // The entry's result, whether it printed, is not used here; error is filled only when loading
    // fails.
    if (const TPrintScene print = LoadPrintModule(error)) {
        print(&scene_, this);
    } else {
        ShowErrorBox(this, cable::PrintUnavailable(error.toStdString()));
    }
}
