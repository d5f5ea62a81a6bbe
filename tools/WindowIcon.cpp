// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowIcon.h"
#include "PictureDrawing.h"

#include <QRadialGradient>
#include <QXmlStreamWriter>

namespace cromadix::pictures
{

namespace
{

// Draws four shaded pegs from one table, as a raster image at a requested size or as SVG text.
// Both outputs take geometry and colours from the same constants and the same shading function, so
// a change there reaches both. The raster path scales a painter from design units to pixels; the
// SVG path writes design units as they are and leaves scaling to the viewer.
constexpr qreal kIconPegRadius = 10;
const QColor kIconPegOutline(45, 45, 45);

struct IconPeg {
    QPointF centre;
    QColor colour;
};

// With centres at 12 and 36 and radius 10, the outer edges lie at 2 and 46; the outline adds half
// a unit, still inside the 48-unit square.
const IconPeg kIconPegs[] = {
    {{12, 12}, QColor(250, 215, 25)},  // yellow, top left
    {{36, 12}, QColor(40, 165, 60)},   // green, top right
    {{12, 36}, QColor(25, 45, 150)},   // dark blue, bottom left
    {{36, 36}, QColor(205, 205, 205)}, // light grey, bottom right
};

// The shading of a peg: a highlight up and to the left, darker towards the rim.
struct PegShade {
    QPointF focus;
    QGradientStops stops;
};

// The focus moves 0.4 of the radius on each axis: centre (12, 12) with radius 10 gives (8, 8),
// about 5.7 from the centre and so inside the circle.
PegShade pegShade(QPointF centre, qreal radius, const QColor &colour)
{
    return {centre - QPointF(radius * 0.4, radius * 0.4),
            {{0.0, colour.lighter(160)}, {0.45, colour}, {1.0, colour.darker(135)}}};
}

void drawPeg(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    const PegShade shade = pegShade(centre, radius, colour);
    QRadialGradient gradient(centre, radius, shade.focus);
    gradient.setStops(shade.stops);
    // The pen width is in design units and scales with the painter, so the outline keeps its
    // proportion at every size.
    p.setPen(QPen(kIconPegOutline, 1.0));
    p.setBrush(gradient);
    p.drawEllipse(centre, radius, radius);
}

} // namespace

QImage windowIcon(int pixels, IconGround ground)
{
    const bool clear = ground == IconGround::Clear;
    QImage image = clear ? blank(pixels, pixels) : QImage(pixels, pixels, QImage::Format_RGB32);
    // A QImage made from a size starts with undefined pixels, so the white must go in before
    // drawing.
    if (!clear)
        image.fill(Qt::white);
    {
        Drawing d(image);
        // kIconUnits is a qreal, so small sizes don't divide to zero: 16 pixels give a scale of
        // about 0.333.
        d.painter.scale(pixels / kIconUnits, pixels / kIconUnits);
        for (const IconPeg &peg : kIconPegs)
            drawPeg(d.painter, peg.centre, kIconPegRadius, peg.colour);
    }
    return image.convertToFormat(clear ? QImage::Format_ARGB32 : QImage::Format_RGB888);
}

QByteArray windowIconSvg()
{
    const auto number = [](qreal v) { return QString::number(v, 'g', 6); };
    QByteArray svg;
    QXmlStreamWriter w(&svg);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("svg"));
    w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    w.writeAttribute(QStringLiteral("width"), number(kIconUnits));
    w.writeAttribute(QStringLiteral("height"), number(kIconUnits));
    w.writeAttribute(QStringLiteral("viewBox"),
                     QStringLiteral("0 0 %1 %1").arg(number(kIconUnits)));
    w.writeStartElement(QStringLiteral("defs"));
    int n = 0;
    for (const IconPeg &peg : kIconPegs) {
        const PegShade shade = pegShade(peg.centre, kIconPegRadius, peg.colour);
        w.writeStartElement(QStringLiteral("radialGradient"));
        w.writeAttribute(QStringLiteral("id"), QStringLiteral("peg%1").arg(++n));
        // Gradient coordinates then share the circles' units; SVG's default would read them as
        // fractions of each circle's bounding box.
        w.writeAttribute(QStringLiteral("gradientUnits"), QStringLiteral("userSpaceOnUse"));
        w.writeAttribute(QStringLiteral("cx"), number(peg.centre.x()));
        w.writeAttribute(QStringLiteral("cy"), number(peg.centre.y()));
        w.writeAttribute(QStringLiteral("r"), number(kIconPegRadius));
        w.writeAttribute(QStringLiteral("fx"), number(shade.focus.x()));
        w.writeAttribute(QStringLiteral("fy"), number(shade.focus.y()));
        for (const auto &[offset, colour] : shade.stops) {
            w.writeEmptyElement(QStringLiteral("stop"));
            w.writeAttribute(QStringLiteral("offset"), number(offset));
            w.writeAttribute(QStringLiteral("stop-color"), colour.name());
        }
        w.writeEndElement();
    }
    w.writeEndElement(); // defs
    // Counting restarts so that each circle names the gradient written for the same peg; both
    // loops must walk the table in the same order.
    n = 0;
    for (const IconPeg &peg : kIconPegs) {
        w.writeEmptyElement(QStringLiteral("circle"));
        w.writeAttribute(QStringLiteral("cx"), number(peg.centre.x()));
        w.writeAttribute(QStringLiteral("cy"), number(peg.centre.y()));
        w.writeAttribute(QStringLiteral("r"), number(kIconPegRadius));
        w.writeAttribute(QStringLiteral("fill"), QStringLiteral("url(#peg%1)").arg(++n));
        w.writeAttribute(QStringLiteral("stroke"), kIconPegOutline.name());
        w.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1"));
    }
    w.writeEndElement(); // svg
    w.writeEndDocument();
    return svg;
}

} // namespace cromadix::pictures
