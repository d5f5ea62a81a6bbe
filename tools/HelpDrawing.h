// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// What the help picture is drawn with: its text faces, callouts, arrows, note boxes, running
// text and a classic title bar.
namespace cromadix::helppicture
{

// The callouts' blue, the pink the game's messages stand out in, and the note boxes' frame.
inline const QColor kCallout(53, 17, 255);
inline const QColor kPink(255, 17, 136);
inline const QColor kFrame(0, 0, 64);

// Text in the window's Tahoma. Wine's Tahoma Bold draws these small sizes thin and widely
// spaced, so emphasis is the regular face thickened by an outline of its own colour instead.
struct Face {
    int pixels;
    bool heavy = false;

    static constexpr qreal kStroke = 0.6;

    QFont font() const;
    QFontMetricsF metrics() const;
    qreal width(const QString &text) const;
    void draw(QPainter &p, QPointF baseline, const QString &text, const QColor &colour) const;
};

inline const Face kCalloutFace{12, true};

// A black arrow from |from| with its tip at |to|.
void drawArrow(QPainter &p, QPointF from, QPointF to);

// Blue explanation lines hanging from `at`: their top-left, top-right or top-centre as aligned.
// Returns their bounding box.
QRectF drawCallout(QPainter &p, QPointF at, const QStringList &lines,
                   Qt::Alignment align = Qt::AlignLeft);

// A white box with a thin dark frame, for the notes that hold running text.
void drawNoteBox(QPainter &p, const QRect &box);

// Running text with emphasised words and framed phrases, wrapped at blanks.
struct Run {
    QString text;
    bool heavy = false;
    bool framed = false;
    bool glued = false; // follows the previous run without a blank
};
using Paragraph = std::vector<Run>;

struct Flow {
    QPainter &p;
    QRectF box;
    int pixels;
    qreal lineHeight;

    // Draws the paragraphs from the top of the box and returns the y below the last line.
    qreal draw(const std::vector<Paragraph> &paragraphs);

private:
    qreal drawParagraph(const Paragraph &para, qreal top);
    void drawFrame(const QRectF &r);
};

// A classic title bar: a blue gradient, the icon, the title and three raised boxes.
void drawCaptionBar(QPainter &p, const QRect &bar);

} // namespace cromadix::helppicture
