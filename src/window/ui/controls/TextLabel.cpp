// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLabel.h"

#include "Fonts.h"

#include <QPainter>

namespace cromadix
{

// Plain text keeps markup characters in a caption literal, since paintEvent() draws the raw text()
// itself.
TextLabel::TextLabel(Wrap wrap, QWidget *parent) : QLabel(parent), wrap_(wrap)
{
    setTextFormat(Qt::PlainText);
}

QStringList TextLabel::lines() const
{
    // Without wrapping the width cannot change the lines, so it counts as 0 and a resize keeps the
    // cached layout. The cache starts at width -1, which no label has, so the first call lays out.
    const int widthThatCounts = wrap_ == Wrap::None ? 0 : width();
    if (laid_.width != widthThatCounts || laid_.text != text() || laid_.font != font())
        laid_ = {text(), font(), widthThatCounts, layOut()};
    return laid_.lines;
}

QStringList TextLabel::layOut() const
{
    const QStringList paragraphs = text().split(QLatin1Char('\n'));
    if (wrap_ == Wrap::None)
        return paragraphs;
    const QFontMetrics fm(font());
    QStringList out;
    // An empty paragraph still yields one empty line, so blank lines keep their height.
    for (const QString &paragraph : paragraphs) {
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // At width 100, if "one" takes 60 and "one two" 110, "one" is put out and "two" starts
            // the next line. A word wider than the label stays whole on a line of its own, to be
            // cut off at the edge.
            if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width()) {
                out << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        out << line;
    }
    return out;
}

void TextLabel::fitHeight()
{
    resize(width(), int(lines().size()) * designLineHeight(font()));
}

void TextLabel::fitToText()
{
    const QFontMetrics fm(font());
    int widest = 0;
    const QStringList all = lines();
    for (const QString &line : all)
        widest = qMax(widest, fm.horizontalAdvance(line));
    // A bold line is struck a second time one pixel to the right.
    resize(widest + (font().bold() ? 1 : 0), int(all.size()) * designLineHeight(font()));
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const int lineHeight = designLineHeight(font());
    // Text is placed by its baseline, so the first line starts one ascent below the top edge.
    int baseline = designAscent(font());
    for (const QString &line : lines()) {
        drawDesignText(p, 0, baseline, line);
        baseline += lineHeight;
    }
}

} // namespace cromadix
