// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DrawingScene.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPen>
#include <QRegularExpression>

#include <cmath>
#include <variant>

namespace {

// A colour of the drawing ("#b00", "#c0392b"); empty: the drawing's own, black.
QColor Colour(const std::string& text) {
    return text.empty() ? QColor(Qt::black) : QColor(QString::fromStdString(text));
}

// A stroke as SVG draws it: butt ends, mitred corners, a width of 1 where none is given, dashes in
// page units.
QPen Pen(const cable::TStroke& stroke) {
    const double width = stroke.Width != 0 ? stroke.Width : 1;
    QPen pen(Colour(stroke.Colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (!stroke.Dash.empty()) {
        QList<qreal> pattern; // Qt counts dashes and gaps in pen widths
        for (const QString& length :
             QString::fromStdString(stroke.Dash)
                 .split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts)) {
            pattern << length.toDouble() / width;
        }
        if (pattern.size() % 2 != 0) { // SVG repeats an odd list to make it even
            pattern << pattern;
        }
        pen.setDashPattern(pattern);
    }
    return pen;
}

// The drawing's font for a text of the given size in page units. A size in pixels is a whole
// number: a fractional one is drawn at the next whole size and scaled (the returned factor).
QFont TextFont(const cable::TDrawing& drawing, double size, double& scale) {
    QFont font;
    const QString family = QString::fromStdString(drawing.FontFamily);
    font.setFamilies({family});
    if (family == QStringLiteral("serif")) {
        font.setStyleHint(QFont::Serif);
    } else if (family == QStringLiteral("monospace")) {
        font.setStyleHint(QFont::Monospace);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    font.setPixelSize(pixels);
    scale = size / pixels;
    return font;
}

struct TItemMaker {
    const cable::TDrawing& Drawing;

    QGraphicsItem* operator()(const cable::TDrawingLine& line) const {
        auto* item = new QGraphicsLineItem(line.X1, line.Y1, line.X2, line.Y2);
        item->setPen(Pen(line.Stroke));
        return item;
    }
    QGraphicsItem* operator()(const cable::TDrawingRect& rect) const {
        auto* item = new QGraphicsRectItem(rect.X, rect.Y, rect.Width, rect.Height);
        item->setPen(Qt::NoPen);
        item->setBrush(Colour(rect.Fill));
        return item;
    }
    // The text's baseline at (X, Y) where its anchor is, turned about that point.
    QGraphicsItem* operator()(const cable::TDrawingText& text) const {
        double scale = 1;
        const QFont font =
            TextFont(Drawing, text.FontSize != 0 ? text.FontSize : Drawing.FontSize, scale);
        auto* item = new QGraphicsSimpleTextItem(QString::fromStdString(text.Text));
        item->setFont(font);
        item->setBrush(Colour(text.Fill));
        item->setPen(Qt::NoPen);
        const QFontMetricsF metrics(font);
        double anchorX = 0; // from the start of the text, unscaled
        if (text.Anchor == cable::TTextAnchor::taMiddle) {
            anchorX = item->boundingRect().width() / 2;
        } else if (text.Anchor == cable::TTextAnchor::taEnd) {
            anchorX = item->boundingRect().width();
        }
        const QPointF anchor(anchorX, metrics.ascent());
        item->setTransformOriginPoint(anchor);
        item->setScale(scale);
        item->setRotation(text.Rotation);
        item->setPos(QPointF(text.X, text.Y) - anchor);
        return item;
    }
    QGraphicsItem* operator()(const cable::TDrawingPolyline& polyline) const {
        QPolygonF points;
        for (const cable::TDrawingPoint& p : polyline.Points) {
            points << QPointF(p.X, p.Y);
        }
        QPainterPath path;
        path.addPolygon(points);
        if (!polyline.Fill.empty()) {
            path.closeSubpath();
        }
        auto* item = new QGraphicsPathItem(path);
        item->setPen(polyline.Stroke.Colour.empty() ? QPen(Qt::NoPen) : Pen(polyline.Stroke));
        item->setBrush(polyline.Fill.empty() ? QBrush(Qt::NoBrush) : QBrush(Colour(polyline.Fill)));
        return item;
    }
    QGraphicsItem* operator()(const cable::TDrawingCurve& curve) const {
        QPainterPath path(QPointF(curve.X0, curve.Y0));
        path.quadTo(curve.X1, curve.Y1, curve.X2, curve.Y2);
        auto* item = new QGraphicsPathItem(path);
        item->setPen(Pen(curve.Stroke));
        item->setBrush(Qt::NoBrush);
        if (!curve.Tooltip.empty()) {
            item->setToolTip(QString::fromStdString(curve.Tooltip));
        }
        return item;
    }
};

} // namespace

void PaintDrawing(const cable::TDrawing& drawing, QGraphicsScene& scene) {
    scene.clear();
    scene.setSceneRect(0, 0, drawing.Width, drawing.Height);
    const TItemMaker make{drawing};
    int z = 0;
    for (const cable::TShapeGroup& group : drawing.Groups) {
        for (const cable::TShape& shape : group.Shapes) {
            QGraphicsItem* item = std::visit(make, shape);
            item->setData(kShapeRoleData, static_cast<int>(group.Role));
            item->setData(kShapeCaseData, group.Case);
            item->setZValue(z); // later groups over earlier ones, as the drawing orders them
            scene.addItem(item);
        }
        ++z;
    }
}
