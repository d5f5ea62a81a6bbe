// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonImages.h"
#include "PictureDrawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace cromadix::pictures
{

// Button images, 16 x 16. Coordinates sit on pixel centres (x.5) where a one-pixel line must
// stay one pixel wide.

namespace
{

// The question mark, set pixel by pixel: at this size a stroked curve turns into blobs.
QList<QPoint> questionMark()
{
    // Each string is one picture row and the index of a # in it is the pixel's column. With y
    // starting at 3, the nine rows fill picture rows 3 to 11, and the first one gives the points
    // (6, 3) to (9, 3). A row longer than sixteen characters could put points outside the picture,
    // since the callers set them without a check.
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
    int y = 3;
    for (const char *row : kRows) {
        for (int x = 0; row[x] != '\0'; ++x)
            if (row[x] == '#')
                pixels.append(QPoint(x, y));
        ++y;
    }
    return pixels;
}

// The one-pixel rim is centred on an ellipse running from 0.5 to 15.5, so its outer edge reaches 0
// and 16 and the disc fills the whole picture without being cut. The pen and brush stay set on the
// painter afterwards.
void drawDisc(QPainter &p, const QColor &fill, const QColor &rim)
{
    p.setPen(QPen(rim, 1.0));
    p.setBrush(fill);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
}

// The box bounds the ends of the centre lines, not the ink: the stroke spreads half of width to
// either side of them. A box from 5 to 11 with a 2.2 pen therefore inks a little beyond those
// limits, so leave room for it when moving the box.
void drawCross(QPainter &p, const QRectF &box, const QColor &colour, qreal width)
{
    p.setPen(roundPen(colour, width));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

} // namespace

QImage crossOnDisc(const QColor &disc, const QColor &rim, const QColor &cross)
{
    QImage image = blank(16, 16);
    {
        // The inner block destroys the Drawing before crisp() reads the image, so painting is over
        // by then. The other pictures use the same block for the same reason.
        Drawing d(image);
        drawDisc(d.painter, disc, rim);
        drawCross(d.painter, QRectF(5, 5, 6, 6), cross, 2.2);
    }
    return crisp(image);
}

QImage bareCross()
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        drawCross(d.painter, QRectF(3, 3, 10, 10), QColor(215, 30, 30), 3.0);
    }
    return crisp(image);
}

// Painted from back to front: the handle starts about 4.95 from the lens centre, which is inside
// the band of the rim (3.9 to 5.5), so the lens drawn later hides the joint.
QImage magnifier(const MagnifierColours &c)
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        QPainter &p = d.painter;
        const QPointF grip(10.0, 10.0), end(13.6, 13.6);
        // The same line is drawn twice, wide and then narrow, which leaves (3.8 - 2.0) / 2 = 0.9
        // of the edge colour showing on both sides of the handle.
        p.setPen(roundPen(c.handleEdge, 3.8));
        p.drawLine(grip, end);
        p.setPen(roundPen(c.handle, 2.0));
        p.drawLine(grip, end);
        p.setPen(QPen(c.rim, 1.6));
        p.setBrush(c.lens);
        p.drawEllipse(QPointF(6.5, 6.5), 4.7, 4.7);
        p.setPen(roundPen(c.glint, 1.1));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // glint runs from 100 to 170 degrees, the upper left of the lens.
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
        p.fillRect(image.rect(), QColor(248, 248, 248));
        drawDisc(p, QColor(45, 160, 60), QColor(20, 100, 35));
    }
    // The mark is set on the result of crisp(), so its pixels keep exactly the colour given here
    // and are not blended with the disc.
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
    // Writing zero replaces the pixel, alpha included. Painting a transparent colour in the usual
    // blending mode would leave the disc as it was.
    for (const QPoint &at : questionMark())
        out.setPixel(at, 0u);
    return out;
}

// Two arcs of 120 degrees, each with a triangular head, are merged into one path and filled once.
// The second is the first turned by half a circle.
QImage restartArrows()
{
    QImage image = blank(16, 16);
    {
        Drawing d(image);
        const QRectF ring(3.2, 3.2, 9.6, 9.6);
        const QPointF centre = ring.center();
        const qreal radius = ring.width() / 2;
        QPainterPathStroker stroker;
        stroker.setWidth(2.2);
        // A flat cap stops the band exactly at the end angle, where the base of the head lies, and
        // leaves the tail cut square.
        stroker.setCapStyle(Qt::FlatCap);
        QPainterPath shape;
        // Each arrow ends on the horizontal, so its head points straight down or up.
        for (const qreal start : {60.0, 240.0}) {
            const qreal sweep = 120.0;
            QPainterPath arc;
            // Moves to the start of the arc first; otherwise arcTo() would join it to the path's
            // origin with a straight line.
            arc.arcMoveTo(ring, start);
            arc.arcTo(ring, start, sweep);
            shape = shape.united(stroker.createStroke(arc));
            // Head at the end of the arc, pointing on round the circle.
            const qreal a = qDegreesToRadians(start + sweep);
            // Picture y grows downwards while arc angles run anticlockwise, hence the minus on the
            // sine. For start 60 the end is 180 degrees: out is (-1, 0), along is (0, 1), the base
            // is (3.2, 8) and the tip lies 3.6 below it at (3.2, 11.6). For start 240 both vectors
            // are reversed and the head points up.
            const QPointF out(std::cos(a), -std::sin(a));
            const QPointF along(-std::sin(a), -std::cos(a));
            const QPointF base = centre + out * radius;
            QPainterPath head;
            head.addPolygon(QPolygonF{base + out * 3.3, base - out * 3.3, base + along * 3.6});
            head.closeSubpath();
            // united() merges the overlap of band and head. Simply adding the head as another
            // subpath could leave holes there under the default odd-even fill.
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
        // One polyline rather than two lines, so the pen makes a proper join at the low corner
        // (6.4, 11.6).
        p.drawPolyline(QPolygonF{QPointF(3.2, 8.4), QPointF(6.4, 11.6), QPointF(12.8, 4.4)});
    }
    return crisp(image);
}

namespace
{

// A floppy disk in a 16-pixel box: the picture for saving, here and on the save button.
void drawFloppy(QPainter &p, const QColor &body, const QColor &edge)
{
    // Drawn at the painter's current origin, so a caller can place it by translating first. The
    // slanted step from (12.5, 1.5) to (14.5, 3.5) is the cut corner.
    QPainterPath outline;
    outline.addPolygon(QPolygonF{QPointF(1.5, 1.5), QPointF(12.5, 1.5), QPointF(14.5, 3.5),
                                 QPointF(14.5, 14.5), QPointF(1.5, 14.5)});
    // addPolygon() leaves the path open; without this the left side would be filled but have no
    // outline.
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

} // namespace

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
        // The paper covers rows 5 to 8 and the front flap, drawn next from 7.5, hides its lower
        // part. fillRect() ignores the pen, so the flap still gets the edge pen set above.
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
        // No outline here: a one-pixel pen would be nearly as wide as the knob itself, whose
        // radius is 0.6.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 235, 230));
        p.drawEllipse(QPointF(12.6, 8.5), 0.6, 0.6);
        // the way out
        p.setPen(QPen(QColor(0, 105, 135), 1.0));
        p.setBrush(QColor(30, 205, 235));
        // Drawn last so that it overlaps the doorway, which begins at 7.5; the tip at 10 stops
        // short of the door at 11.5.
        p.drawPolygon(QPolygonF{QPointF(0.5, 6.5), QPointF(5.5, 6.5), QPointF(5.5, 3.5),
                                QPointF(10.0, 8.0), QPointF(5.5, 12.5), QPointF(5.5, 9.5),
                                QPointF(0.5, 9.5)});
    }
    return crisp(image);
}

QImage saveButton()
{
    QImage image = blank(50, 40);
    {
        Drawing d(image);
        QPainter &p = d.painter;
        // Must come before the translation below, so that the disk stays in the top left corner.
        drawFloppy(p, QColor(205, 35, 35), QColor(115, 15, 15));

        // From here on coordinates are the camera's own. Its body ends at (31.5, 25.5), which is
        // (47.5, 37.5) in the picture and inside 50 x 40.
        p.translate(16, 12);
        const QColor edge(105, 12, 12);
        QLinearGradient body(0, 5, 0, 26);
        body.setColorAt(0.0, QColor(230, 60, 55));
        body.setColorAt(1.0, QColor(170, 22, 22));
        p.setPen(QPen(edge, 1.0));
        p.setBrush(body);
        // The hump comes first and the rounded body then covers its lower edge. It lies above the
        // gradient's start at y = 5, so nearly all of it takes the first colour.
        p.drawPolygon(QPolygonF{QPointF(9.5, 5.5), QPointF(12.5, 0.5), QPointF(21.5, 0.5),
                                QPointF(24.5, 5.5)});
        p.drawRoundedRect(QRectF(0.5, 5.5, 31.0, 20.0), 3.0, 3.0);
        p.fillRect(QRect(3, 3, 4, 2), QColor(60, 60, 65));     // shutter release
        p.fillRect(QRect(25, 8, 4, 3), QColor(250, 250, 225)); // flash
        // lens: barrel, ring, glass, glint
        p.setPen(QPen(QColor(30, 30, 30), 1.0));
        p.setBrush(QColor(85, 85, 90));
        p.drawEllipse(QPointF(16.0, 16.0), 8.5, 8.5);
        // The focal point sits up and left of the centre, which puts the brightest part of the
        // glass beside the glint.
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
    // Flattens the picture for colour keying. Transparency is tested first, so the background
    // becomes pure white whatever colour its pixels hold, while a drawn pixel of pure white moves
    // to 250 and is not keyed out. Other pixels keep their colour and lose their alpha.
    QImage out(face.size(), QImage::Format_RGB32);
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QRgb c = face.pixel(x, y);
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

// Pictures are aligned at the top, and the room below a shorter one stays transparent.
// writeSheet() cuts the strip into squares as wide as it is high, so its numbering holds only if
// the pictures are squares of one size. An empty list gives a null image.
QImage imageStrip(const QList<QImage> &pictures)
{
    int width = 0, height = 0;
    for (const QImage &p : pictures) {
        width += p.width();
        height = std::max(height, p.height());
    }
    QImage strip(width, height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the strip has to be cleared before pictures of
    // unequal height are copied in.
    strip.fill(Qt::transparent);
    int left = 0;
    for (const QImage &p : pictures) {
        // Pixel for pixel, as each would be saved alone: no painter to blend or round.
        const QImage straight = p.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < straight.height(); ++y)
            for (int x = 0; x < straight.width(); ++x)
                strip.setPixel(left + x, y, straight.pixel(x, y));
        left += p.width();
    }
    return strip;
}

} // namespace cromadix::pictures
