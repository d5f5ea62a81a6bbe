// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpDrawing.h"

#include "Pictures.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace cromadix::helppicture
{

// Takes the family from the application's font at each call, so that font must be set before
// anything is measured or drawn. The heavy flag has no effect here; draw() adds the weight.
QFont Face::font() const
{
    QFont f(QApplication::font().family());
    f.setPixelSize(pixels);
    return f;
}
QFontMetricsF Face::metrics() const
{
    return QFontMetricsF(font());
}

// The outline sticks out by half its width on both sides, which adds one whole stroke to a heavy
// text.
qreal Face::width(const QString &text) const
{
    return metrics().horizontalAdvance(text) + (heavy ? kStroke : 0);
}
void Face::draw(QPainter &p, QPointF baseline, const QString &text, const QColor &colour) const
{
    if (!heavy) {
        p.setFont(font());
        p.setPen(colour);
        p.drawText(baseline, text);
        return;
    }
    QPainterPath path;
    // Moving the text right by half a stroke keeps the outline from reaching left of the given
    // point, in step with width().
    path.addText(baseline + QPointF(kStroke / 2, 0), font(), text);
    p.save();
    p.setPen(QPen(colour, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

// The two points must differ, because their distance is a divisor. From (0, 0) to (0, 20) the
// head's base lies at (0, 12) and its corners 3.5 to either side.
void drawArrow(QPainter &p, QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    const QPointF unit = d / length;
    const QPointF normal(-unit.y(), unit.x());
    const qreal head = 8, half = 3.5;
    const QPointF base = to - unit * head;
    p.setPen(QPen(Qt::black, 1.2));
    // The shaft runs one pixel into the head so that no gap shows between them.
    p.drawLine(from, base + unit);
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(base + normal * half);
    tip.lineTo(base - normal * half);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(tip);
}

QRectF drawCallout(QPainter &p, QPointF at, const QStringList &lines, Qt::Alignment align)
{
    const QFontMetricsF fm = kCalloutFace.metrics();
    // The widest line has to be known before anything is drawn, since the other lines are aligned
    // against it.
    qreal width = 0;
    for (const QString &line : lines)
        width = std::max(width, kCalloutFace.width(line));
    // Turns the anchor into a left edge: with a width of 100 and an x of 300, this is 200 for
    // right alignment and 250 for centred.
    const qreal left = align & Qt::AlignRight     ? at.x() - width
                       : align & Qt::AlignHCenter ? at.x() - width / 2
                                                  : at.x();
    qreal y = at.y();
    for (const QString &line : lines) {
        const qreal spare = width - kCalloutFace.width(line);
        const qreal x = align & Qt::AlignRight     ? left + spare
                        : align & Qt::AlignHCenter ? left + spare / 2
                                                   : left;
        kCalloutFace.draw(p, QPointF(x, y + fm.ascent()), line, kCallout);
        y += fm.lineSpacing() + 1;
    }
    // The height includes the extra pixel after the last line. With no lines the box is empty and
    // lies at the anchor.
    return QRectF(left, at.y(), width, y - at.y());
}

void drawNoteBox(QPainter &p, const QRect &box)
{
    p.setPen(QPen(kFrame, 1));
    p.setBrush(Qt::white);
    // The half-pixel inset puts the one-pixel pen on pixel centres, so the frame stays sharp and
    // inside the box.
    p.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
}

// Each paragraph starts where the one before it ended. The bottom of the box is not checked, so
// long text runs past it.
qreal Flow::draw(const std::vector<Paragraph> &paragraphs)
{
    qreal top = box.top();
    for (const Paragraph &para : paragraphs)
        top = drawParagraph(para, top);
    return top;
}

qreal Flow::drawParagraph(const Paragraph &para, qreal top)
{
    // From here on x is the right end of what was drawn last; the blank is added only when the
    // next word is placed.
    qreal x = box.left();
    qreal lineTop = top;
    bool lineStart = true;
    for (const Run &run : para) {
        const Face face{pixels, run.heavy};
        const QFontMetricsF fm = face.metrics();
        const qreal blank = fm.horizontalAdvance(QLatin1Char(' '));
        QRectF frame;
        const QStringList words = run.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < words.size(); ++i) {
            const qreal w = face.width(words[i]);
            const bool gluedHere = i == 0 && run.glued;
            qreal at = lineStart || gluedHere ? x : x + blank;
            // A word that would pass the right edge moves down. The paragraph's first word and a
            // glued word stay even if too wide, so glued text is never parted from the word before
            // it.
            if (!lineStart && !gluedHere && at + w > box.right()) {
                // A framed phrase that wraps gets a separate frame on each line, so the part so
                // far is framed before moving on.
                if (run.framed && !frame.isNull())
                    drawFrame(frame);
                frame = QRectF();
                lineTop += lineHeight;
                at = box.left();
            }
            // Centres the text in its line: a line height of 18, a font height of 14 and an ascent
            // of 11 put the baseline 13 below the line's top.
            const qreal baseline = lineTop + (lineHeight - fm.height()) / 2 + fm.ascent();
            face.draw(p, QPointF(at, std::round(baseline)), words[i], Qt::black);
            if (run.framed)
                frame = frame.united(QRectF(at, lineTop, w, lineHeight));
            x = at + w;
            lineStart = false;
        }
        if (run.framed && !frame.isNull()) {
            drawFrame(frame);
            x += 3; // what follows clears the frame
        }
    }
    // Even an empty paragraph takes up one line.
    return lineTop + lineHeight;
}

void Flow::drawFrame(const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kPink, 1));
    p.setBrush(Qt::NoBrush);
    // Rounding outwards and padding the sides keep the frame off the letters: a left edge at 10.4
    // puts the line at 8.
    p.drawRect(QRect(QPoint(int(std::floor(r.left())) - 2, int(std::floor(r.top()))),
                     QPoint(int(std::ceil(r.right())) + 1, int(std::ceil(r.bottom())))));
    p.restore();
}

void drawCaptionBar(QPainter &p, const QRect &bar)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient shade(bar.topLeft(), bar.topRight());
    shade.setColorAt(0, QColor(10, 36, 106));
    shade.setColorAt(1, QColor(166, 202, 240));
    p.fillRect(bar, shade);

    // The window's icon as the program reads it (opaque, so its ready pixels are the PNG's).
    const QImage icon = readPicture(QStringLiteral(":/icon/cromadix.argb"))
                            .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The icon, the title and the boxes are all centred on this line.
    const int middle = bar.top() + bar.height() / 2;
    p.drawImage(QPoint(bar.left() + 4, middle - 8), icon);
    const Face title{12, true};
    const QFontMetricsF fm = title.metrics();
    title.draw(p, QPointF(bar.left() + 25, std::round(middle - fm.height() / 2 + fm.ascent())),
               QStringLiteral("Cromadix"), Qt::white);

    const QSize boxSize(16, 14);
    const QColor face(212, 208, 200), dark(128, 128, 128), light(255, 255, 255);
    for (int i = 0; i < 3; ++i) {
        // Close, maximise and minimise from the right, with a gap before close.
        const int right = bar.right() - 2 - i * boxSize.width() - (i > 0 ? 2 : 0);
        // With the bar's right edge at 399, close spans 382 to 397, maximise 364 to 379 and
        // minimise 348 to 363.
        const QRect box(QPoint(right - boxSize.width() + 1, middle - boxSize.height() / 2),
                        boxSize);
        p.fillRect(box, face);
        p.setPen(light);
        // The light lines stop one pixel short, leaving the top right and bottom left corners to
        // the black edge.
        p.drawLine(box.topLeft(), box.topRight() - QPoint(1, 0));
        p.drawLine(box.topLeft(), box.bottomLeft() - QPoint(0, 1));
        p.setPen(Qt::black);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
        p.setPen(dark);
        p.drawLine(box.bottomLeft() + QPoint(1, -1), box.bottomRight() - QPoint(1, 1));
        p.drawLine(box.topRight() + QPoint(-1, 1), box.bottomRight() - QPoint(1, 1));

        // What remains of the 16 by 14 box is a square of 7 by 7 pixels.
        const QRect glyph = box.adjusted(4, 3, -5, -4);
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        switch (i) {
        case 0: // close: an X two pixels thick
            for (int t = 0; t < 2; ++t) {
                p.drawLine(glyph.topLeft() + QPoint(t, 0), glyph.bottomRight() - QPoint(1 - t, 0));
                p.drawLine(glyph.topRight() - QPoint(1 - t, 0), glyph.bottomLeft() + QPoint(t, 0));
            }
            break;
        case 1: // maximise: a frame with a thick top
            // An outlined rectangle covers one pixel more than its size in both directions, hence
            // the reduction by one.
            p.drawRect(glyph.adjusted(0, 0, -1, -1));
            p.drawLine(glyph.topLeft() + QPoint(0, 1), glyph.topRight() + QPoint(-1, 1));
            break;
        default: // minimise: a bar at the bottom
            p.fillRect(QRect(glyph.left(), glyph.bottom() - 1, 6, 2), Qt::black);
            break;
        }
    }
    p.setPen(QColor(64, 64, 64));
    p.drawLine(bar.bottomLeft(), bar.bottomRight());
    p.restore();
}

} // namespace cromadix::helppicture
