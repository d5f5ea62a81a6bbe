// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PegSymbols.h"

#include "PegColour.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace cromadix
{

namespace
{

constexpr PegSymbol kPaletteSymbols[kPaletteSize] = {
    PegSymbol::Triangle, PegSymbol::Square,  PegSymbol::Disc,    PegSymbol::Plus,
    PegSymbol::Star,     PegSymbol::Diamond, PegSymbol::Saltire, PegSymbol::Ring};

// The symbol's size against the circle's diameter: large enough to read on a 25-pixel key peg,
// small enough to leave a ring of the colour around it.
constexpr double kSymbolShare = 0.46;

// A whole-pixel length close to size whose ends, centred on centre, fall on pixel edges.
double snapped(double centre, double size)
{
    double n = std::max(1.0, std::round(size));
    const double start = centre - n / 2;
    if (std::abs(start - std::round(start)) > 0.01)
        n -= 1;
    return std::max(1.0, n);
}

QRectF centredSquare(QPointF c, double side)
{
    return {c.x() - side / 2, c.y() - side / 2, side, side};
}

QPainterPath polygon(QPointF c, double radius, int corners, double innerShare, double turn)
{
    QPainterPath path;
    const int points = innerShare > 0 ? corners * 2 : corners;
    for (int k = 0; k < points; ++k) {
        const double r = (innerShare > 0 && k % 2) ? radius * innerShare : radius;
        const double a = turn + k * 2 * std::numbers::pi / points;
        const QPointF at(c.x() + r * std::sin(a), c.y() - r * std::cos(a));
        if (k == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// Two bars of width across a square of side, crossed at the centre; turned by 45 degrees for a
// saltire.
QPainterPath cross(QPointF c, double side, double width, bool turned)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(c.x() - side / 2, c.y() - width / 2, side, width));
    path.addRect(QRectF(c.x() - width / 2, c.y() - side / 2, width, side));
    if (!turned)
        return path;
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(45);
    t.translate(-c.x(), -c.y());
    return t.map(path);
}

} // namespace

PegSymbol paletteSymbol(TColor colour)
{
    for (int i = 0; i < kPaletteSize; ++i)
        if (kPalette[std::size_t(i)] == colour)
            return kPaletteSymbols[i];
    return PegSymbol::None;
}

PegSymbol keySymbol(TColor colour)
{
    if (colour == clGreen)
        return PegSymbol::Tick;
    if (colour == clBlack)
        return PegSymbol::Bar;
    return PegSymbol::None;
}

QColor symbolInk(const QColor &fill)
{
    // Relative luminance by the usual weights; the midpoint splits the palette as the eye does.
    const double y = 0.299 * fill.red() + 0.587 * fill.green() + 0.114 * fill.blue();
    return y >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

void drawPegSymbol(QPainter &p, PegSymbol symbol, const QRectF &circle, const QColor &ink)
{
    if (symbol == PegSymbol::None)
        return;
    const QPointF c = circle.center();
    const double size = circle.width() * kSymbolShare;
    const double side = snapped(c.x(), size);
    const double stroke = snapped(c.x(), size * 0.3);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (symbol) {
    case PegSymbol::Triangle: {
        // Its base on a pixel edge, its height that of the square.
        const double h = side, base = side + 2;
        const double bottom = std::round(c.y() + h / 2);
        QPainterPath path;
        path.moveTo(c.x(), bottom - h);
        path.lineTo(c.x() + base / 2, bottom);
        path.lineTo(c.x() - base / 2, bottom);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case PegSymbol::Square: {
        const double s = snapped(c.x(), side * 0.9);
        p.drawRect(centredSquare(c, s));
        break;
    }
    case PegSymbol::Disc:
        p.drawEllipse(c, side * 0.34, side * 0.34);
        break;
    case PegSymbol::Plus:
        p.drawPath(cross(c, side, stroke, false));
        break;
    case PegSymbol::Star:
        p.drawPath(polygon(c, side * 0.62, 5, 0.42, 0));
        break;
    case PegSymbol::Diamond:
        p.drawPath(polygon(c, side * 0.6, 4, 0, 0));
        break;
    case PegSymbol::Saltire:
        p.drawPath(cross(c, side * 1.2, stroke, true));
        break;
    case PegSymbol::Ring: {
        const double w = std::max(1.5, side * 0.2);
        p.setPen(QPen(ink, w));
        p.setBrush(Qt::NoBrush);
        const double r = side * 0.42 - w / 2;
        p.drawEllipse(c, r, r);
        break;
    }
    case PegSymbol::Tick: {
        QPainterPath path;
        path.moveTo(c.x() - side * 0.45, c.y());
        path.lineTo(c.x() - side * 0.1, c.y() + side * 0.38);
        path.lineTo(c.x() + side * 0.5, c.y() - side * 0.4);
        QPen pen(ink, std::max(2.0, side * 0.22));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        break;
    }
    case PegSymbol::Bar: {
        const double h = snapped(c.y(), std::max(2.0, side * 0.28));
        p.drawRect(QRectF(c.x() - side / 2, c.y() - h / 2, side, h));
        break;
    }
    case PegSymbol::None:
        break;
    }
    p.restore();
}

QImage cursorWithSymbol(const QImage &plain, int i)
{
    QImage image = plain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The disc covers x 3..26 and y 3..27; its symbol a little smaller than on a peg.
    const QRectF disc(3, 3, 24, 25);
    const QRectF circle(disc.center().x() - 11, disc.center().y() - 11, 22, 22);
    const QColor fill = image.pixelColor(disc.center().toPoint());
    QPainter p(&image);
    drawPegSymbol(p, kPaletteSymbols[i - 1], circle, symbolInk(fill));
    p.end();
    return image;
}

} // namespace cromadix
