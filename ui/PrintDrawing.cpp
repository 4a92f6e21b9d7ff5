// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrintDrawing.h"

#include <QGraphicsScene>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

// An empty scene rectangle returns before a QPainter is made on the printer, so nothing is
// painted.
void PaintOnPage(QGraphicsScene& scene, QPrinter& printer) {
    const QRectF source = scene.sceneRect();
    if (source.isEmpty()) {
        return;
    }
    // The printable area in the printer's own pixels at its resolution, so the scale below turns
    // page units straight into printer dots.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution()).toRectF();
    // For a 4800 × 6900 printable area and a 600 × 400 scene the factors are 8 and 17.25; the
    // smaller, 8, fills the width and leaves the drawing 3200 pixels high at the top.
    const double scale = std::min(page.width() / source.width(), page.height() / source.height());
    QPainter painter(&printer);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The painter's origin is the corner of the printable area.
    scene.render(&painter, QRectF(0, 0, source.width() * scale, source.height() * scale), source);
}

bool PrintWithDialog(QGraphicsScene& scene, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&printer, parent);
    // The page is read only after the dialog closes, so the paper and orientation chosen there are
    // the ones filled.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    PaintOnPage(scene, printer);
    return true;
}
