// Draws every picture the game ships: the window icon (also at the desktop theme's sizes and as
// SVG), the sixteen-pixel button images, the save button, the coloured drag cursors and the
// donation banner. The pictures are checked in;
// run this by hand (through make-pictures.sh) when one of them has to change.
//
// usage: make_pictures RESOURCES_DIR [--sheet FILE]
//   --sheet FILE  also writes an enlarged contact sheet of what was written, for a look.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QXmlStreamWriter>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

namespace cromadix
{
namespace
{

// ---------------------------------------------------------------------------------------------
// Shared helpers

QImage blank(int width, int height)
{
    // A new QImage holds uninitialised pixels, so the fill below is what makes the areas no shape
    // touches come out clear.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Every pixel either fully opaque or fully clear: partial alpha would leave a halo of whatever
// colour the picture happens to be shown on, and GIF and colour-key transparency can't hold it.
QImage crisp(const QImage &drawn)
{
    // Converting to plain ARGB32 first undoes the premultiplication, so that raising the alpha
    // keeps the true colour. A half-covered red pixel stored as 0x80800000 becomes 0x80ff0000 here
    // and 0xffff0000 below; without the conversion it would end as a dark 0xff800000.
    QImage out = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        // The non-const scanLine() detaches the copy, so the caller's picture stays as it was even
        // when the conversion had nothing to change.
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = qAlpha(line[x]) >= 128 ? (line[x] | 0xff000000u) : 0u;
    }
    return out;
}

// A painter already begun on an image, with smoothing on. The painter holds the image until it is
// destroyed, which is why the drawing functions keep their Drawing in an inner block: painting has
// ended before the image is converted. The image must outlive it.
struct Drawing {
    explicit Drawing(QImage &image) : painter(&image)
    {
        // Smoothing still matters for pictures that go through crisp() afterwards: the coverage it
        // records in alpha is what decides, at half a pixel, which edge pixels stay.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
    }
    QPainter painter;
};

QPen roundPen(const QColor &colour, qreal width)
{
    // Round caps reach half the width past both ends of a line, so shapes drawn with this pen need
    // that much room around their points.
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QFont dejaVu(int pixelSize, bool bold, bool italic)
{
    // The size is given in pixels, so the text doesn't change with the screen's dots per inch. If
    // the family isn't installed Qt substitutes another, and the drawn text then differs.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// ---------------------------------------------------------------------------------------------
// Window icon: four pegs, as on the board. One design on a 48-unit square, drawn as the window's
// 48-pixel picture, as the desktop theme's sizes and as a scalable SVG, so all of them agree.

constexpr qreal kIconUnits = 48;
// With centres at 12 and 36 the pegs span 2 to 22 and 26 to 46, leaving a margin of 2 units and a
// gap of 4, less the half unit the outline adds on each side.
constexpr qreal kIconPegRadius = 10;
const QColor kIconPegOutline(45, 45, 45);

// A peg's place in icon units and its base colour; the raster and the SVG icon both loop over the
// table below, so a change there reaches both.
struct IconPeg {
    QPointF centre;
    QColor colour;
};

const IconPeg kIconPegs[] = {
    {{12, 12}, QColor(250, 215, 25)},  // yellow, top left
    {{36, 12}, QColor(40, 165, 60)},   // green, top right
    {{12, 36}, QColor(25, 45, 150)},   // dark blue, bottom left
    {{36, 36}, QColor(205, 205, 205)}, // light grey, bottom right
};

// The shading of a peg: a highlight up and to the left, darker towards the rim.
struct PegShade {
    // Where offset 0 of the gradient sits; the last stop lies on the rim of the circle.
    QPointF focus;
    QGradientStops stops;
};

// Both icon writers take their shading from here, which is what keeps the PNGs and the SVG alike.
PegShade pegShade(QPointF centre, qreal radius, const QColor &colour)
{
    // For a peg at (12,12) with radius 10 the focus is (8,8), about 5.7 from the centre and so
    // well inside the circle. lighter(160) multiplies the colour's HSV value by 1.6 and
    // darker(135) divides it by 1.35: the light grey 205 ends near 152 at the rim.
    return {centre - QPointF(radius * 0.4, radius * 0.4),
            {{0.0, colour.lighter(160)}, {0.45, colour}, {1.0, colour.darker(135)}}};
}

void drawPeg(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    const PegShade shade = pegShade(centre, radius, colour);
    QRadialGradient gradient(centre, radius, shade.focus);
    gradient.setStops(shade.stops);
    // The pen width is in the painter's units and scales with the icon: a third of a pixel at size
    // 16, over five pixels at size 256.
    p.setPen(QPen(kIconPegOutline, 1.0));
    p.setBrush(gradient);
    p.drawEllipse(centre, radius, radius);
}

// The icon at |pixels| square: opaque, 24 bits a pixel.
QImage windowIcon(int pixels = int(kIconUnits))
{
    // RGB32 has no alpha, so the white laid down here is the ground the smoothed peg edges blend
    // into.
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        Drawing d(image);
        // kIconUnits is a qreal, so this is not integer division. At 16 pixels the factor is a
        // third, and the peg at (36,12) lands at (12,4) with a radius of 3.33.
        d.painter.scale(pixels / kIconUnits, pixels / kIconUnits);
        for (const IconPeg &peg : kIconPegs)
            drawPeg(d.painter, peg.centre, kIconPegRadius, peg.colour);
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

// The same icon as SVG, for the desktop theme's scalable size.
QByteArray windowIconSvg()
{
    // Six significant digits without trailing zeros, with a point as decimal mark in whatever
    // locale: 48 becomes "48" and 0.45 stays "0.45".
    const auto number = [](qreal v) { return QString::number(v, 'g', 6); };
    QByteArray svg;
    QXmlStreamWriter w(&svg);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("svg"));
    // This comes after writeStartElement() so that the declaration lands on the svg element
    // itself; the elements inside inherit it.
    w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    w.writeAttribute(QStringLiteral("width"), number(kIconUnits));
    w.writeAttribute(QStringLiteral("height"), number(kIconUnits));
    // One arg() call fills both %1 markers, giving "0 0 48 48".
    w.writeAttribute(QStringLiteral("viewBox"),
                     QStringLiteral("0 0 %1 %1").arg(number(kIconUnits)));
    w.writeStartElement(QStringLiteral("defs"));
    int n = 0;
    for (const IconPeg &peg : kIconPegs) {
        const PegShade shade = pegShade(peg.centre, kIconPegRadius, peg.colour);
        w.writeStartElement(QStringLiteral("radialGradient"));
        // The ids run peg1 to peg4 in table order. The circles further down count the same way
        // over the same table, so both loops must keep the same order for each peg to find its own
        // gradient.
        w.writeAttribute(QStringLiteral("id"), QStringLiteral("peg%1").arg(++n));
        // The gradient is placed in drawing units instead of fractions of the circle's box, so the
        // numbers from pegShade() can be written as they are. It also ties a gradient to one
        // position, hence one for each peg.
        w.writeAttribute(QStringLiteral("gradientUnits"), QStringLiteral("userSpaceOnUse"));
        w.writeAttribute(QStringLiteral("cx"), number(peg.centre.x()));
        w.writeAttribute(QStringLiteral("cy"), number(peg.centre.y()));
        w.writeAttribute(QStringLiteral("r"), number(kIconPegRadius));
        w.writeAttribute(QStringLiteral("fx"), number(shade.focus.x()));
        w.writeAttribute(QStringLiteral("fy"), number(shade.focus.y()));
        for (const auto &[offset, colour] : shade.stops) {
            // Attributes written after writeEmptyElement() still belong to that element, which is
            // closed when the next one starts or its parent ends.
            w.writeEmptyElement(QStringLiteral("stop"));
            w.writeAttribute(QStringLiteral("offset"), number(offset));
            // name() gives #rrggbb and drops the alpha, which loses nothing because the peg
            // colours are opaque.
            w.writeAttribute(QStringLiteral("stop-color"), colour.name());
        }
        w.writeEndElement();
    }
    w.writeEndElement(); // defs
    // The white ground of windowIcon(), written before the circles because SVG paints in document
    // order.
    w.writeEmptyElement(QStringLiteral("rect"));
    w.writeAttribute(QStringLiteral("width"), number(kIconUnits));
    w.writeAttribute(QStringLiteral("height"), number(kIconUnits));
    w.writeAttribute(QStringLiteral("fill"), QStringLiteral("#ffffff"));
    // Counting starts over so that the first circle refers to peg1 again.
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

// ---------------------------------------------------------------------------------------------
// Button images, 16 x 16. Coordinates sit on pixel centres (x.5) where a one-pixel line must
// stay one pixel wide.

// The question mark, set pixel by pixel: at this size a stroked curve turns into blobs.
QList<QPoint> questionMark()
{
    // Nine rows of sixteen columns, '#' for a set pixel. The empty comments keep one row to a line
    // when the code is formatted.
    static const char *const kRows[] = {
        "......####......", //
        ".....##..##.....", //
        ".........##.....", //
        "........##......", //
        ".......##.......", //
        ".......##.......", //
        "................", //
        ".......##.......", //
        ".......##.......", //
    };
    QList<QPoint> pixels;
    // The rows land on y 3 to 11 and the marks on x 5 to 10, all within a 16-pixel image, so
    // callers set the points without a bounds check. The first row gives (6,3) to (9,3).
    int y = 3;
    for (const char *row : kRows) {
        for (int x = 0; row[x] != '\0'; ++x)
            if (row[x] == '#')
                pixels.append(QPoint(x, y));
        ++y;
    }
    return pixels;
}

void drawDisc(QPainter &p, const QColor &fill, const QColor &rim)
{
    p.setPen(QPen(rim, 1.0));
    p.setBrush(fill);
    // The pen adds half a pixel all round, so the disc with its rim reaches from 0 to 16 and just
    // fills the button image.
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
}

void drawCross(QPainter &p, const QRectF &box, const QColor &colour, qreal width)
{
    // The box holds the end points only. With the box at 5 to 11 and a width of 2.2 the caps reach
    // 3.9 to 12.1, which keeps the cross inside the disc's rim.
    p.setPen(roundPen(colour, width));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

QImage crossOnDisc(const QColor &disc, const QColor &rim, const QColor &cross)
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        drawDisc(d.painter, disc, rim);
        drawCross(d.painter, QRectF(5, 5, 6, 6), cross, 2.2);
    }
    // The crossing strokes and the disc are reduced together, so a cross edge over the disc stays
    // a blend of the two colours; only the outer edge becomes hard.
    return crisp(image);
}

QImage bareCross()
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        // There is no disc to stay inside here, so the cross is larger: 3 to 13, or 1.5 to 14.5
        // with the caps of the 3-pixel pen.
        drawCross(d.painter, QRectF(3, 3, 10, 10), QColor(215, 30, 30), 3.0);
    }
    return crisp(image);
}

struct MagnifierColours {
    // pngPictures() fills these by position, and they share one type, so reordering them would
    // swap colours without a compile error.
    QColor lens, glint, rim, handle, handleEdge;
};

QImage magnifier(const MagnifierColours &c)
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        QPainter &p = d.painter;
        const QPointF grip(10.0, 10.0), end(13.6, 13.6);
        // The handle is one line drawn twice: first wide in the edge colour, then narrower in the
        // handle colour, which leaves a border of (3.8 - 2.0) / 2 = 0.9 pixels on each side.
        p.setPen(roundPen(c.handleEdge, 3.8));
        p.drawLine(grip, end);
        p.setPen(roundPen(c.handle, 2.0));
        p.drawLine(grip, end);
        // The lens comes after the handle to cover its inner end: the grip lies about 4.9 from the
        // lens centre, and the rim reaches out to 5.5.
        p.setPen(QPen(c.rim, 1.6));
        p.setBrush(c.lens);
        p.drawEllipse(QPointF(6.5, 6.5), 4.7, 4.7);
        p.setPen(roundPen(c.glint, 1.1));
        p.setBrush(Qt::NoBrush);
        // drawArc() counts in sixteenths of a degree, anticlockwise from three o'clock, so the
        // glint runs from 100 to 170 degrees, at the upper left.
        p.drawArc(QRectF(4.0, 4.0, 5.0, 5.0), 100 * 16, 70 * 16);
    }
    return crisp(image);
}

QImage questionOnSquare()
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        QPainter &p = d.painter;
        // The whole square is filled first, so this picture has no clear pixels, unlike the
        // cut-out mark below.
        p.fillRect(image.rect(), QColor(248, 248, 248));
        drawDisc(p, QColor(45, 160, 60), QColor(20, 100, 35));
    }
    // The mark is set after crisp(), directly in the ARGB32 result, so its pixels carry exactly
    // this colour and no smoothing touches them.
    QImage out = crisp(image);
    for (const QPoint &at : questionMark())
        out.setPixel(at, qRgb(250, 250, 250));
    return out;
}

QImage questionCutOut()
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        drawDisc(d.painter, QColor(40, 95, 210), QColor(20, 55, 145));
    }
    // Cut, not painted: the button face shows through the mark whatever its colour.
    QImage out = crisp(image);
    // setPixel() replaces the stored value, which is what makes a hole. Painting with a
    // transparent colour through a QPainter in its usual mode would leave the disc as it was.
    for (const QPoint &at : questionMark())
        out.setPixel(at, 0u);
    return out;
}

QImage restartArrows()
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        // The ring is centred on (8,8) with a radius of 4.8; the 2.2 stroke makes it a band from
        // 3.7 to 5.9.
        const QRectF ring(3.2, 3.2, 9.6, 9.6);
        const QPointF centre = ring.center();
        const qreal radius = ring.width() / 2;
        QPainterPathStroker stroker;
        stroker.setWidth(2.2);
        // Flat caps end the band exactly at the arc's end angle, where the base of the head
        // begins; a longer cap would run on under the head.
        stroker.setCapStyle(Qt::FlatCap);
        QPainterPath shape;
        // Each arrow ends on the horizontal, so its head points straight down or up.
        for (const qreal start : {60.0, 240.0}) {
            // The arcs cover 60 to 180 and 240 to 360 degrees, so each is followed by a 60-degree
            // gap that leaves room for its head.
            const qreal sweep = 120.0;
            QPainterPath arc;
            // Moves to the start of the arc first; arcTo() alone would draw a line from the path's
            // origin to it.
            arc.arcMoveTo(ring, start);
            arc.arcTo(ring, start, sweep);
            // United instead of appended, because a path fills by the odd-even rule by default and
            // overlapping parts would cancel into holes.
            shape = shape.united(stroker.createStroke(arc));
            // Head at the end of the arc, pointing on round the circle.
            const qreal a = qDegreesToRadians(start + sweep);
            // Angles run anticlockwise but y grows downwards, hence the negated sines. At 180
            // degrees out is (-1,0) and along is (0,1), straight down; at 360 they are (1,0) and
            // (0,-1), straight up.
            const QPointF out(std::cos(a), -std::sin(a));
            const QPointF along(-std::sin(a), -std::cos(a));
            const QPointF base = centre + out * radius;
            QPainterPath head;
            // The first head has its base centred at (3.2,8), 3.3 to either side and so wider than
            // the band, and its tip at (3.2,11.6).
            head.addPolygon(QPolygonF{base + out * 3.3, base - out * 3.3, base + along * 3.6});
            head.closeSubpath();
            shape = shape.united(head);
        }
        d.painter.setPen(Qt::NoPen);
        d.painter.setBrush(QColor(35, 150, 50));
        d.painter.drawPath(shape.simplified());
    }
    return crisp(image);
}

QImage tickOnSquare()
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        QPainter &p = d.painter;
        p.fillRect(image.rect(), QColor(248, 248, 248));
        p.setPen(roundPen(QColor(30, 150, 45), 2.6));
        // The points leave room for the round pen, which adds 1.3 all round: the tick spans x from
        // 1.9 to 14.1.
        p.drawPolyline(QPolygonF{QPointF(3.2, 8.4), QPointF(6.4, 11.6), QPointF(12.8, 4.4)});
    }
    return crisp(image);
}

// A floppy disk in a 16-pixel box: the picture for saving, here and on the save button.
void drawFloppy(QPainter &p, const QColor &body, const QColor &edge)
{
    QPainterPath outline;
    // The outline runs on half coordinates so that its one-pixel pen fills whole pixels along the
    // straight sides; the cut corner at the top right is the only slanted one.
    outline.addPolygon(QPolygonF{QPointF(1.5, 1.5), QPointF(12.5, 1.5), QPointF(14.5, 3.5),
                                 QPointF(14.5, 14.5), QPointF(1.5, 14.5)});
    outline.closeSubpath();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(body);
    p.drawPath(outline);
    // metal shutter with its window
    p.fillRect(QRect(4, 2, 7, 5), QColor(195, 195, 200));
    p.fillRect(QRect(8, 3, 2, 3), QColor(70, 70, 75));
    // label
    p.fillRect(QRect(3, 9, 10, 5), QColor(245, 243, 236));
    p.fillRect(QRect(4, 10, 8, 1), QColor(215, 120, 120));
    p.fillRect(QRect(4, 12, 8, 1), QColor(170, 170, 170));
}

QImage floppy()
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        drawFloppy(d.painter, QColor(205, 35, 35), QColor(115, 15, 15));
    }
    return crisp(image);
}

QImage openFolder()
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        QPainter &p = d.painter;
        const QColor edge(20, 50, 125);
        p.setPen(QPen(edge, 1.0));
        p.setBrush(QColor(50, 100, 200));
        p.drawPolygon(QPolygonF{QPointF(1.5, 2.5), QPointF(6.0, 2.5), QPointF(7.5, 4.5),
                                QPointF(13.5, 4.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
        // The order gives the depth: folder back, then paper, then the front flap. The flap's top
        // edge lies on row 7, so it covers most of the lower half of the paper, which fills rows 5
        // to 8.
        p.fillRect(QRect(3, 5, 9, 4), QColor(245, 245, 238));
        p.setBrush(QColor(115, 170, 240));
        p.drawPolygon(QPolygonF{QPointF(4.0, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5),
                                QPointF(1.5, 13.5)});
    }
    return crisp(image);
}

QImage exitDoor()
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        QPainter &p = d.painter;
        // doorway
        p.setPen(QPen(QColor(125, 125, 125), 1.0));
        p.setBrush(QColor(75, 75, 80));
        p.drawRect(QRectF(7.5, 1.5, 7.0, 13.0));
        // the door, swung open on its right-hand hinge
        p.setPen(QPen(QColor(10, 85, 85), 1.0));
        p.setBrush(QColor(25, 150, 145));
        p.drawPolygon(QPolygonF{QPointF(14.5, 1.5), QPointF(11.5, 3.0), QPointF(11.5, 13.0),
                                QPointF(14.5, 14.5)});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 235, 230));
        p.drawEllipse(QPointF(12.6, 8.5), 0.6, 0.6);
        // the way out
        p.setPen(QPen(QColor(0, 105, 135), 1.0));
        p.setBrush(QColor(30, 205, 235));
        p.drawPolygon(QPolygonF{QPointF(0.5, 6.5), QPointF(5.5, 6.5), QPointF(5.5, 3.5),
                                QPointF(10.0, 8.0), QPointF(5.5, 12.5), QPointF(5.5, 9.5),
                                QPointF(0.5, 9.5)});
    }
    return crisp(image);
}

// ---------------------------------------------------------------------------------------------
// Save button face. The program keys out the colour of the bottom-left pixel, so the picture is
// drawn on pure white and nothing inside the drawings may be pure white.

QImage saveButton()
{
    // The drawings must leave the bottom-left pixel clear, since it becomes the key colour. The
    // floppy ends within row 14, and the camera starts at x 16 and ends at row 37, so (0,39) stays
    // untouched.
    QImage image = blank(50, 40);
    {
        Drawing d(image);
        QPainter &p = d.painter;
        drawFloppy(p, QColor(205, 35, 35), QColor(115, 15, 15));

        // The floppy is drawn before this, at the origin; from here on coordinates are relative to
        // the camera's top-left corner.
        p.translate(16, 12);
        const QColor edge(105, 12, 12);
        // The gradient spans the height of the camera body. The hump above it takes the first
        // colour, because a gradient continues its end colours beyond its ends.
        QLinearGradient body(0, 5, 0, 26);
        body.setColorAt(0.0, QColor(230, 60, 55));
        body.setColorAt(1.0, QColor(170, 22, 22));
        p.setPen(QPen(edge, 1.0));
        p.setBrush(body);
        p.drawPolygon(QPolygonF{QPointF(9.5, 5.5), QPointF(12.5, 0.5), QPointF(21.5, 0.5),
                                QPointF(24.5, 5.5)});
        // Drawn after the hump so that the body's own top edge closes the hump's lower side.
        p.drawRoundedRect(QRectF(0.5, 5.5, 31.0, 20.0), 3.0, 3.0);
        p.fillRect(QRect(3, 3, 4, 2), QColor(60, 60, 65));     // shutter release
        p.fillRect(QRect(25, 8, 4, 3), QColor(250, 250, 225)); // flash
        // lens: barrel, ring, glass, glint
        p.setPen(QPen(QColor(30, 30, 30), 1.0));
        p.setBrush(QColor(85, 85, 90));
        p.drawEllipse(QPointF(16.0, 16.0), 8.5, 8.5);
        // The focal point sits up and to the left of the centre, on the same side as the glint.
        QRadialGradient glass(QPointF(16.0, 16.0), 5.5, QPointF(14.5, 14.5));
        glass.setColorAt(0.0, QColor(70, 90, 170));
        glass.setColorAt(1.0, QColor(12, 18, 50));
        p.setPen(QPen(QColor(40, 40, 45), 1.0));
        p.setBrush(glass);
        p.drawEllipse(QPointF(16.0, 16.0), 5.5, 5.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QPointF(14.0, 14.0), 1.3, 1.3);
    }
    QImage face = crisp(image);
    // The result has no alpha, so clear pixels have to be turned into the key colour by hand.
    QImage out(face.size(), QImage::Format_RGB32);
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QRgb c = face.pixel(x, y);
            // Three cases: a clear pixel becomes the white key; an opaque one that happens to be
            // pure white is lowered to 250 so it isn't keyed out with the ground; the others are
            // copied. The lens glint, already 250, passes through unchanged.
            if (qAlpha(c) == 0)
                out.setPixel(x, y, qRgb(255, 255, 255));
            else if ((c & 0xffffffu) == 0xffffffu)
                out.setPixel(x, y, qRgb(250, 250, 250));
            else
                out.setPixel(x, y, c);
        }
    }
    return out.convertToFormat(QImage::Format_RGB888);
}

// ---------------------------------------------------------------------------------------------
// Drag cursors: a pointer triangle whose tip is the hot spot, and a disc of the peg's colour.
// Cursors get no antialiasing at all; the alpha is 0 or 255.

bool inPointer(int x, int y)
{
    // The slanted side runs from (10,0) to (0,9), both of which give exactly 90. On row 5 the test
    // is 9x <= 40, so x stops at 4. The lower bounds matter because a negative coordinate would
    // pass the sum.
    return x >= 0 && y >= 0 && 9 * x + 10 * y <= 90; // legs 0..10 along the top, 0..9 down
}

bool onPointerEdge(int x, int y)
{
    // Looking right and down is enough to find the slanted side, since the other two lie on the
    // axes. (4,5) gives 86 and is inside, but (5,5) gives 95, so (4,5) is edge; (1,1) has both
    // neighbours inside and is filled.
    return inPointer(x, y) && (x == 0 || y == 0 || !inPointer(x + 1, y) || !inPointer(x, y + 1));
}

bool inDisc(int x, int y)
{
    // 24 pixels wide (x 3..26) by 25 tall (y 3..27), measured on pixel centres.
    const double dx = (x + 0.5 - 15.0) / 12.0;
    // The half makes it a pixel's centre that is tested. Rows 3 and 27 are both 12 from the
    // middle, within the radius of 12.5; rows 2 and 28 are 13 away and fall outside.
    const double dy = (y + 0.5 - 15.5) / 12.5;
    return dx * dx + dy * dy <= 1.0;
}

// At least two clear pixels between disc and pointer in every direction, diagonals included,
// so the pointer reads as a pointer and not as a bump on the disc.
bool clearOfPointer(int x, int y)
{
    // The loops cover the box that holds the whole pointer. The larger of the two offsets must be
    // at least 3, which leaves two pixels between. (6,7) is refused because (4,5) is only 2 away
    // both ways; (7,7) passes.
    for (int py = 0; py <= 9; ++py)
        for (int px = 0; px <= 10; ++px)
            if (inPointer(px, py) && std::max(std::abs(x - px), std::abs(y - py)) < 3)
                return false;
    return true;
}

QImage dragCursor(QRgb fill, QRgb outline)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(0u);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The edge is tested first because edge pixels also count as inside the pointer. The
            // disc gets no outline, and whatever matches neither test keeps the clear value from
            // the fill above.
            if (onPointerEdge(x, y))
                image.setPixel(x, y, outline);
            else if (inPointer(x, y) || (inDisc(x, y) && clearOfPointer(x, y)))
                image.setPixel(x, y, fill);
        }
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Donation banner

void drawCardTile(QPainter &p, const QRectF &r, int style)
{
    // Indexed by style, which must therefore be 0 to 5; each entry belongs with the case of the
    // same number below, 5 being the default.
    static const QColor kBodies[] = {QColor(25, 45, 120),  QColor(55, 55, 60),
                                     QColor(30, 130, 75),  QColor(120, 175, 225),
                                     QColor(105, 60, 150), QColor(235, 125, 35)};
    // Paired with the restore() at the end, so neither the clip nor the pens and brushes set here
    // reach the next tile.
    p.save();
    p.setPen(QPen(QColor(150, 150, 155), 1.0));
    p.setBrush(kBodies[style]);
    p.drawRoundedRect(r, 2.0, 2.0);
    // Set after the frame is drawn and one pixel inside it, so decorations can overrun without
    // damaging the border. The third slanted stripe needs this: it ends 19 from the left in a tile
    // 17 wide.
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    const QPointF c = r.center();
    switch (style) {
    case 0: // a band low down
        p.fillRect(QRectF(r.left(), r.bottom() - 4, r.width(), 2), QColor(235, 185, 50));
        break;
    case 1: // two rings side by side
        p.setBrush(QColor(60, 190, 190));
        // The centres lie 5 apart with radii of 3.3, so the second ring covers the first where
        // they overlap.
        p.drawEllipse(c - QPointF(2.5, 0), 3.3, 3.3);
        p.setBrush(QColor(175, 215, 70));
        p.drawEllipse(c + QPointF(2.5, 0), 3.3, 3.3);
        break;
    case 2: // a stripe across
        p.fillRect(QRectF(r.left(), r.top() + 3, r.width(), 3), QColor(240, 240, 232));
        break;
    case 3: // a chip
        p.setBrush(QColor(225, 190, 80));
        p.drawRoundedRect(QRectF(r.left() + 3, c.y() - 2, 5, 4), 1, 1);
        break;
    case 4: // slanted stripes
        p.setPen(QPen(QColor(200, 170, 230), 1.5));
        for (int i = 0; i < 3; ++i) {
            const qreal x = r.left() + 3 + 5 * i;
            p.drawLine(QPointF(x, r.bottom()), QPointF(x + 6, r.top()));
        }
        break;
    default: // one ring
        p.setPen(QPen(QColor(250, 235, 200), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 3.5, 3.5);
        break;
    }
    p.restore();
}

QImage donationBanner()
{
    QImage image = blank(152, 80);
    {
        Drawing d(image);
        QPainter &p = d.painter;
        const QColor navy(0, 45, 125);

        // word mark
        const QFont mark = dejaVu(22, true, true);
        const QFont tradeMark = dejaVu(14, true, false);
        const QString word = QStringLiteral("PayPal");
        const QString tm = QString(QChar(0x2122));
        const qreal wordWidth = QFontMetricsF(mark).horizontalAdvance(word);
        // Half of what the two texts leave free, so that word and sign are centred as one unit.
        const qreal x0 =
            (image.width() - wordWidth - QFontMetricsF(tradeMark).horizontalAdvance(tm)) / 2;
        p.setPen(navy);
        p.setFont(mark);
        p.drawText(QPointF(x0, 20), word);
        p.setFont(tradeMark);
        // The sign's baseline is 7 pixels above the word's, which raises it, and the 1 taken off
        // pulls it closer.
        p.drawText(QPointF(x0 + wordWidth - 1, 13), tm);

        // the button
        const QRectF pill(14.5, 27.5, 123.0, 25.0);
        QLinearGradient fill(pill.topLeft(), pill.bottomLeft());
        fill.setColorAt(0.0, QColor(255, 225, 120));
        fill.setColorAt(0.5, QColor(255, 197, 60));
        fill.setColorAt(1.0, QColor(243, 158, 28));
        p.setPen(QPen(QColor(190, 120, 25), 1.0));
        p.setBrush(fill);
        p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        p.setPen(navy);
        p.setFont(dejaVu(16, true, true));
        p.drawText(pill, Qt::AlignCenter, QStringLiteral("Donar"));

        // ways to pay: six cards and a bank account
        for (int i = 0; i < 6; ++i)
            drawCardTile(p, QRectF(1.5 + 19 * i, 61.5, 17, 13), i);
        // The sixth card ends at 1.5 + 19 * 5 + 17 = 113.5. The bank tile starts 2 further on, the
        // same gap as between cards, and ends at 150.5, leaving the same 1.5 margin as on the
        // left.
        const QRectF bank(115.5, 61.5, 35.0, 13.0);
        p.setPen(QPen(QColor(150, 150, 155), 1.0));
        p.setBrush(QColor(238, 240, 236));
        p.drawRoundedRect(bank, 2.0, 2.0);
        p.setPen(QColor(55, 60, 70));
        p.setFont(dejaVu(6, false, false));
        // Two boxes 6.5 high, one for each line of text, each centred on its own; they overlap by
        // one pixel in the middle.
        p.drawText(bank.adjusted(0, 0.5, 0, -6.0), Qt::AlignCenter, QStringLiteral("Cuenta"));
        p.drawText(bank.adjusted(0, 6.0, 0, -0.5), Qt::AlignCenter, QStringLiteral("bancaria"));
    }
    // A GIF pixel is either a palette colour or transparent, so the partial alpha has to go before
    // quantise() sees the picture.
    return crisp(image);
}

// ---------------------------------------------------------------------------------------------
// GIF89a writer: one still frame, a full 256-entry global colour table and one transparent
// index. Qt reads GIF but has no writer for it.

constexpr int kTransparentIndex = 255;

// Median cut over the picture's colours weighted by pixel count; exact when there are few.
std::vector<QRgb> medianCut(std::vector<std::pair<QRgb, int>> colours, std::size_t maxColours)
{
    // A half-open range of the colour list. The boxes divide the list without gaps or overlaps,
    // and each sort stays within one box, so the ranges remain valid throughout.
    struct Box {
        std::size_t begin, end;
    };
    auto channel = [](QRgb c, int ch) {
        return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
    };
    // Returns the largest channel range within a box and puts that channel in widest. On a tie the
    // earlier channel wins, red before green before blue.
    auto spread = [&](const Box &b, int &widest) {
        int best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (std::size_t i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, channel(colours[i].first, ch));
                hi = std::max(hi, channel(colours[i].first, ch));
            }
            if (hi - lo > best) {
                best = hi - lo;
                widest = ch;
            }
        }
        return best;
    };

    std::vector<Box> boxes{{0, colours.size()}};
    while (boxes.size() < maxColours) {
        // The box with the widest range is split next, however many pixels it holds. A box with
        // one colour scores 0 and is never picked, so once all are down to one colour the loop
        // ends early and the palette is exact.
        int split = -1, splitSpread = 0, splitChannel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int ch = 0;
            const int s = boxes[i].end - boxes[i].begin > 1 ? spread(boxes[i], ch) : 0;
            if (s > splitSpread) {
                split = int(i);
                splitSpread = s;
                splitChannel = ch;
            }
        }
        if (split < 0)
            break;
        // A copy, because push_back() below may move the boxes in memory.
        const Box b = boxes[std::size_t(split)];
        // Ties on the channel are settled by the full colour value, so the order, and with it the
        // palette, is the same on each run.
        std::sort(colours.begin() + long(b.begin), colours.begin() + long(b.end),
                  [&](const auto &l, const auto &r) {
                      const int cl = channel(l.first, splitChannel);
                      const int cr = channel(r.first, splitChannel);
                      return cl != cr ? cl < cr : l.first < r.first;
                  });
        long total = 0;
        for (std::size_t i = b.begin; i < b.end; ++i)
            total += colours[i].second;
        long below = 0;
        std::size_t cut = b.begin + 1;
        // Cuts where the lower part first holds half of the pixels. Stopping at i + 1 < b.end
        // keeps at least one colour in the upper part: with counts 1, 1, 6 half is never reached
        // and the cut falls at 2, leaving the heavy colour alone.
        for (std::size_t i = b.begin; i + 1 < b.end; ++i) {
            below += colours[i].second;
            cut = i + 1;
            if (2 * below >= total)
                break;
        }
        boxes[std::size_t(split)].end = cut;
        boxes.push_back({cut, b.end});
    }

    std::vector<QRgb> palette;
    for (const Box &b : boxes) {
        // The mean weighted by pixel count. For a box with a single colour it gives that colour
        // back exactly.
        double r = 0, g = 0, bl = 0, n = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            const double w = colours[i].second;
            r += w * qRed(colours[i].first);
            g += w * qGreen(colours[i].first);
            bl += w * qBlue(colours[i].first);
            n += w;
        }
        palette.push_back(qRgb(qRound(r / n), qRound(g / n), qRound(bl / n)));
    }
    // Puts the indices in colour order instead of the order in which boxes happened to be split.
    std::sort(palette.begin(), palette.end());
    return palette;
}

// Packs codes of varying width into bytes, lowest bits first, as GIF wants them.
class BitWriter
{
public:
    // The code must fit in the given bits, or it would run into the next one. Writing 256 in 9
    // bits gives the byte 0x00 and leaves one bit over; 5 in 9 bits then gives 0x0b and leaves
    // two.
    void write(int code, int bits)
    {
        m_pending |= quint32(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.append(char(m_pending & 0xff));
            m_pending >>= 8;
            m_count -= 8;
        }
    }
    // Writes out the last partial byte, its unused high bits zero. The collected bytes are kept,
    // so one writer serves one stream.
    QByteArray finish()
    {
        if (m_count > 0)
            m_bytes.append(char(m_pending & 0xff));
        m_pending = 0;
        m_count = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    // Bits not yet written, the oldest lowest. At most 7 remain between calls, so a 12-bit code
    // brings it to 19 and never overflows the 32.
    quint32 m_pending = 0;
    int m_count = 0;
};

// Pixels 7, 7, 7 come out as 256, 7, 258, 257: clear, the first 7, the run "7 7" that has just
// been given code 258, and end.
QByteArray lzwCompress(const std::vector<quint8> &pixels)
{
    constexpr int kMinCodeSize = 8;
    constexpr int kClear = 1 << kMinCodeSize;
    constexpr int kEnd = kClear + 1;
    constexpr int kMaxCode = 4095;
    constexpr int kMaxBits = 12;

    // One slot for each prefix code and next pixel, about a million in all. Zero can stand for "no
    // entry" because the codes handed out start at 258.
    std::vector<quint16> table(std::size_t(kMaxCode + 1) * 256); // (prefix, pixel) -> code
    int codeSize = kMinCodeSize + 1;
    int nextCode = kEnd + 1;
    BitWriter out;
    // The reader widens its codes as soon as the code it is about to assign no longer fits;
    // widening after each code written, on the same count, keeps the two in step.
    auto put = [&](int code) {
        out.write(code, codeSize);
        // The code written when nextCode has reached 512 still goes out in 9 bits and the one
        // after it in 10. At 12 bits the width stays, since GIF codes go no further.
        if (nextCode >= (1 << codeSize) && codeSize < kMaxBits)
            ++codeSize;
    };
    auto restart = [&] {
        std::fill(table.begin(), table.end(), quint16(0));
        codeSize = kMinCodeSize + 1;
        nextCode = kEnd + 1;
    };

    put(kClear);
    if (!pixels.empty()) {
        // The code for the run matched so far; a run of a single pixel has the pixel's own index
        // as its code.
        int prefix = pixels.front();
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            const int k = pixels[i];
            quint16 &entry = table[std::size_t(prefix) * 256 + std::size_t(k)];
            // The longer run is already known, so nothing is written and matching goes on from its
            // code.
            if (entry != 0) {
                prefix = entry;
                continue;
            }
            put(prefix);
            if (nextCode <= kMaxCode) {
                entry = quint16(nextCode++);
            } else {
                // The clear code must be written before restart(), while the width is still the 12
                // bits the reader expects; both sides drop back to 9 afterwards.
                put(kClear); // dictionary full: start a fresh one
                restart();
            }
            // The pixel that broke the match isn't covered by the code just written, so it begins
            // the next run.
            prefix = k;
        }
        // The loop writes a run only when a pixel breaks it, so the last one is still waiting
        // here.
        put(prefix);
    }
    put(kEnd);
    return out.finish();
}

struct IndexedPicture {
    std::vector<QRgb> palette; // at most 255 colours; index 255 is the transparent one
    // Row by row from the top left, width * height entries.
    std::vector<quint8> indices;
    int width = 0, height = 0;
};

// Reduces the picture to the form encodeGif() writes. Pixels that aren't fully opaque stay out of
// the palette and become the transparent index.
IndexedPicture quantise(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // An ordered map, so medianCut() receives each colour once and in the same order on every run.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                ++counts[image.pixel(x, y)];

    IndexedPicture out;
    out.width = image.width();
    out.height = image.height();
    // The limit of 255 leaves the last index free for transparency.
    out.palette = medianCut({counts.begin(), counts.end()}, kTransparentIndex);
    // The search runs once for each distinct colour instead of once for each pixel.
    std::map<QRgb, quint8> nearest;
    for (const auto &[colour, n] : counts) {
        int best = 0, bestDistance = INT_MAX;
        for (std::size_t i = 0; i < out.palette.size(); ++i) {
            const int dr = qRed(colour) - qRed(out.palette[i]);
            const int dg = qGreen(colour) - qGreen(out.palette[i]);
            const int db = qBlue(colour) - qBlue(out.palette[i]);
            // Squared distance with green weighted most and red least. It is at most 9 * 255 * 255
            // = 585225, so an int holds it. An exact match gives 0, and on a tie the lower index
            // stays.
            const int distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = int(i);
            }
        }
        nearest[colour] = quint8(best);
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // The lookup finds an entry for each opaque pixel, because the counting pass above saw
            // the same image.
            out.indices.push_back(qAlpha(c) == 255 ? nearest[c] : quint8(kTransparentIndex));
        }
    }
    return out;
}

// The picture as a reader should see it, for comparison with what Qt decodes.
QImage expand(const IndexedPicture &picture)
{
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int i = picture.indices[std::size_t(y * picture.width + x)];
            image.setPixel(x, y, i == kTransparentIndex ? 0u : picture.palette[std::size_t(i)]);
        }
    }
    return image;
}

QByteArray encodeGif(const IndexedPicture &picture)
{
    QByteArray gif("GIF89a");
    auto byte = [&](int v) { gif.append(char(v & 0xff)); };
    // GIF stores 16-bit numbers low byte first: the width 152 becomes 0x98, 0x00.
    auto word = [&](int v) {
        byte(v);
        byte(v >> 8);
    };

    word(picture.width);
    word(picture.height);
    byte(0xf7); // global table, 8 bits per primary, unsorted, 2^(7 + 1) entries
    byte(kTransparentIndex);
    byte(0); // square pixels
    // The header promises 256 entries, so the table is filled up whatever the palette's size:
    // black for unused slots, white for the transparent one.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < int(picture.palette.size()) ? picture.palette[std::size_t(i)]
                       : i == kTransparentIndex        ? qRgb(255, 255, 255)
                                                       : qRgb(0, 0, 0);
        byte(qRed(c));
        byte(qGreen(c));
        byte(qBlue(c));
    }

    byte(0x21); // graphic control extension
    byte(0xf9);
    byte(4);
    byte(0x01); // no disposal given, no user input, transparent index present
    word(0);    // no delay: a still picture
    byte(kTransparentIndex);
    byte(0);

    byte(0x2c); // image descriptor: whole screen, no local table, not interlaced
    word(0);
    word(0);
    word(picture.width);
    word(picture.height);
    byte(0);

    byte(8); // LZW minimum code size
    const QByteArray data = lzwCompress(picture.indices);
    // The length in front of each block is one byte, which limits a block to 255: 600 bytes of
    // data go out as 255, 255 and 90.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        byte(int(block.size()));
        gif.append(block);
    }
    // An empty block ends the image data, and 0x3b ends the file.
    byte(0);
    byte(0x3b);
    return gif;
}

// ---------------------------------------------------------------------------------------------
// Output

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The result isn't checked, because a missing folder makes the open below fail and that is
    // reported. The file closes on return, so the banner can be reopened for its check.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writePng(const QString &path, const QImage &image)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The format is named, so a path with another ending, such as one given to --sheet, still gets
    // a PNG.
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The banner is only worth writing if Qt's own reader gives back exactly what was quantised.
bool gifReadsBack(const QString &path, const IndexedPicture &picture)
{
    QImageReader reader(path);
    if (reader.imageCount() != 1) {
        std::fprintf(stderr, "%s: %d frames read back\n", qPrintable(path), reader.imageCount());
        return false;
    }
    const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = expand(picture);
    // This also catches a failed decode, since read() then returns a null image of size 0 by 0.
    if (read.size() != expected.size()) {
        std::fprintf(stderr, "%s: read back at the wrong size\n", qPrintable(path));
        return false;
    }
    for (int y = 0; y < read.height(); ++y) {
        for (int x = 0; x < read.width(); ++x) {
            const QRgb r = read.pixel(x, y), e = expected.pixel(x, y);
            // For clear pixels only the alpha counts; the colour stored beneath is never seen, and
            // a reader may leave anything there.
            if (qAlpha(r) != qAlpha(e) || (qAlpha(e) == 255 && r != e)) {
                std::fprintf(stderr, "%s: pixel %d,%d reads back as %08x, not %08x\n",
                             qPrintable(path), x, y, r, e);
                return false;
            }
        }
    }
    return true;
}

struct Cursor {
    // The name within the cursors folder, which pngPictures() puts in front.
    const char *file;
    QRgb fill, outline;
};

// The darker fills, blue, brown and black, have a white outline, the others a black one, so the
// pointer's edge stands out from its own filling.
const Cursor kCursors[] = {
    {"c1.png", qRgb(255, 0, 0), qRgb(0, 0, 0)},
    {"c2.png", qRgb(0, 255, 0), qRgb(0, 0, 0)},
    {"c3.png", qRgb(0, 0, 255), qRgb(255, 255, 255)},
    {"c4.png", qRgb(255, 0, 255), qRgb(0, 0, 0)},
    {"c5.png", qRgb(255, 255, 0), qRgb(0, 0, 0)},
    {"c6.png", qRgb(255, 128, 0), qRgb(0, 0, 0)},
    {"c7.png", qRgb(128, 64, 64), qRgb(255, 255, 255)},
    {"c8.png", qRgb(0, 0, 0), qRgb(255, 255, 255)},
};

// The icon in the desktop's hicolor theme, by the program's desktop file id; the build installs
// the folder as it stands.
const QString kThemeIconPath =
    QStringLiteral("icon/hicolor/%1/apps/io.github.cromadix.Cromadix.%2");
// Size 48 gives the same picture as icon/cromadix.png, both coming from windowIcon() at one pixel
// a unit.
const int kThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QList<std::pair<QString, QImage>> pngPictures()
{
    const MagnifierColours blueGlass{QColor(175, 215, 250), QColor(250, 250, 250),
                                     QColor(30, 80, 195), QColor(135, 80, 35), QColor(75, 40, 15)};
    const MagnifierColours greyGlass{QColor(225, 225, 225), QColor(250, 250, 250),
                                     QColor(135, 135, 135), QColor(150, 150, 150),
                                     QColor(95, 95, 95)};
    // The position decides the file name: the first entry becomes image00.png and the last
    // image11.png, so inserting one in the middle renumbers those after it.
    const std::function<QImage()> listImages[] = {
        [] {
            return crossOnDisc(QColor(215, 215, 215), QColor(150, 150, 150), QColor(70, 70, 70));
        },
        [] { return bareCross(); },
        [] {
            return crossOnDisc(QColor(150, 150, 150), QColor(100, 100, 100), QColor(215, 30, 30));
        },
        [&] { return magnifier(blueGlass); },
        [&] { return magnifier(greyGlass); },
        [] { return questionOnSquare(); },
        [] { return restartArrows(); },
        [] { return tickOnSquare(); },
        [] { return floppy(); },
        [] { return openFolder(); },
        [] { return questionCutOut(); },
        [] { return exitDoor(); },
    };

    QList<std::pair<QString, QImage>> pictures;
    pictures.append({QStringLiteral("icon/cromadix.png"), windowIcon()});
    for (const int size : kThemeIconSizes)
        pictures.append(
            {kThemeIconPath.arg(QStringLiteral("%1x%1").arg(size), QStringLiteral("png")),
             windowIcon(size)});
    // Printed below in two digits with a leading zero, and counted in step with the loop over the
    // list.
    int n = 0;
    for (const auto &draw : listImages)
        pictures.append(
            {QStringLiteral("images/image%1.png").arg(n++, 2, 10, QLatin1Char('0')), draw()});
    pictures.append({QStringLiteral("images/button3.png"), saveButton()});
    for (const Cursor &c : kCursors)
        pictures.append(
            {QStringLiteral("cursors/") + QLatin1String(c.file), dragCursor(c.fill, c.outline)});
    return pictures;
}

// Kept out of pngPictures() because it is written as a GIF; run() writes and checks it on its own.
const QString kBannerPath = QStringLiteral("donation/donar.gif");

// Everything written, enlarged, on a checkerboard so transparency shows.
bool writeSheet(const QDir &resources, const QList<std::pair<QString, QImage>> &pictures,
                const QString &path)
{
    struct Item {
        QString name;
        QImage image;
        int scale;
    };
    // The rows are the button images, the larger pictures with the banner, the cursors, and the
    // theme icons at their real size.
    QList<QList<Item>> rows(4);
    for (const auto &[name, unused] : pictures) {
        // Only the names are taken from the list; the images are loaded from disk, so the sheet
        // shows the files themselves. They must have been written before this is called.
        const QImage image(resources.filePath(name));
        // Tested by the longer prefix, so that icon/cromadix.png falls through to the row of
        // larger pictures.
        if (name.startsWith(QLatin1String("icon/hicolor/")))
            rows[3].append({name.section(QLatin1Char('/'), 2, 2), image, 1}); // "16x16"
        else if (name.startsWith(QLatin1String("images/image")))
            rows[0].append({QFileInfo(name).baseName(), image, 8});
        else if (name.startsWith(QLatin1String("cursors/")))
            rows[2].append({QFileInfo(name).baseName(), image, 6});
        else
            rows[1].append({QFileInfo(name).fileName(), image, 8});
    }
    rows[1].append({QFileInfo(kBannerPath).fileName(), QImage(resources.filePath(kBannerPath)), 4});

    constexpr int kGap = 16, kLabel = 18;
    // First pass: measure. The drawing pass below adds up the same gaps, scales and label heights,
    // so a change to one must be made in the other or pictures run off the sheet. The twelve
    // button images alone need 12 * (16 * 8 + 16) + 16 = 1744 pixels.
    int width = 0, height = kGap;
    for (const auto &row : rows) {
        int w = kGap, h = 0;
        for (const Item &item : row) {
            w += item.image.width() * item.scale + kGap;
            h = std::max(h, item.image.height() * item.scale);
        }
        width = std::max(width, w);
        height += h + kLabel + kGap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(120, 120, 130));
    QPainter p(&sheet);
    p.setFont(dejaVu(12, false, false));
    int y = kGap;
    for (const auto &row : rows) {
        int x = kGap, h = 0;
        for (const Item &item : row) {
            const QSize size = item.image.size() * item.scale;
            // Squares of 8 pixels, cut off at the picture's edge where its size isn't a multiple
            // of 8, as with the 22-pixel icon.
            for (int cy = 0; cy < size.height(); cy += 8)
                for (int cx = 0; cx < size.width(); cx += 8)
                    p.fillRect(QRect(x + cx, y + cy, 8, 8).intersected(QRect(QPoint(x, y), size)),
                               (cx / 8 + cy / 8) % 2 ? QColor(150, 150, 160)
                                                     : QColor(178, 178, 188));
            // This painter has no smooth scaling set, so enlarged pixels stay hard-edged blocks.
            p.drawImage(QRect(QPoint(x, y), size), item.image);
            p.setPen(Qt::white);
            // The baseline lies 14 below the picture, inside the 18 that kLabel reserves.
            p.drawText(QPointF(x, y + size.height() + 14), item.name);
            x += size.width() + kGap;
            h = std::max(h, size.height());
        }
        y += h + kLabel + kGap;
    }
    p.end();
    return writePng(path, sheet);
}

// Returns the exit code: 0 when everything was written, 1 when a file couldn't be written or the
// banner didn't read back, 2 for wrong arguments.
int run(const QStringList &args)
{
    QString root, sheet;
    bool understood = true;
    for (qsizetype i = 0; i < args.size() && understood; ++i) {
        // A --sheet with nothing after it fails this test, and its leading dash fails the next, so
        // it ends in the usage message. So does a second folder.
        if (args[i] == QLatin1String("--sheet") && i + 1 < args.size())
            sheet = args[++i];
        else if (root.isEmpty() && !args[i].startsWith(QLatin1Char('-')))
            root = args[i];
        else
            understood = false;
    }
    if (!understood || root.isEmpty()) {
        std::fprintf(stderr, "usage: make_pictures RESOURCES_DIR [--sheet FILE]\n");
        return 2;
    }

    const QDir resources(root);
    const auto pictures = pngPictures();
    // Stops at the first failure; the pictures before it have already been replaced on disk.
    for (const auto &[name, image] : pictures)
        if (!writePng(resources.filePath(name), image))
            return 1;

    const QString svgPath =
        resources.filePath(kThemeIconPath.arg(QStringLiteral("scalable"), QStringLiteral("svg")));
    if (!writeFile(svgPath, windowIconSvg()))
        return 1;

    const IndexedPicture banner = quantise(donationBanner());
    const QString bannerPath = resources.filePath(kBannerPath);
    // The order matters: the check reads the file from disk, so it runs only once the write has
    // succeeded.
    if (!writeFile(bannerPath, encodeGif(banner)) || !gifReadsBack(bannerPath, banner))
        return 1;

    if (!sheet.isEmpty() && !writeSheet(resources, pictures, sheet))
        return 1;
    // The 2 stands for the SVG and the banner, which aren't in the list; the contact sheet isn't
    // counted.
    std::printf("wrote %lld pictures under %s\n", qlonglong(pictures.size() + 2),
                qPrintable(resources.absolutePath()));
    return 0;
}

} // namespace
} // namespace cromadix

int main(int argc, char *argv[])
{
    // Text is drawn with the system fonts, which needs a GUI application but never a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this object is built, so the variable has to be set before it.
    // A value already in the environment is left alone.
    QGuiApplication app(argc, argv);
    // arguments() leaves out the options Qt itself has consumed, and mid(1) drops the program's
    // name.
    return cromadix::run(app.arguments().mid(1));
}
