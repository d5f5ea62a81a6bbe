// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinsChart.h"

#include "StatsTexts.h"

#include <QPainter>

#include <algorithm>

namespace cromadix
{

namespace
{

constexpr int kSlotWidth = 24; // a bar and the gap beside it
// Leaves 8 pixels of each slot free, which barRect() splits as 4 on either side of the bar.
constexpr int kBarWidth = 16;
// Used for the size hint only; the height really drawn comes from plotArea().
constexpr int kPlotHeight = 100;
constexpr int kMargin = 4;
const QColor kBarColour(0, 128, 0); // the green of a win

} // namespace

WinsChart::WinsChart(QWidget *parent) : QWidget(parent)
{
    setWins({});
}

// Also rebuilds the accessible description, which StatsDialog reads back right after this call.
// Rows without a win are listed with 0, as in "1: 0, 2: 3"; keys outside 1..kRows are stored but
// neither listed nor drawn.
void WinsChart::setWins(const Wins &wins)
{
    wins_ = wins;
    QStringList counts;
    for (int r = 1; r <= kRows; ++r)
        counts << QStringLiteral("%1: %2").arg(r).arg(winsAt(r));
    setAccessibleName(texts::statsChartTitle());
    setAccessibleDescription(texts::statsChartDescription(counts.join(QStringLiteral(", "))));
    update();
}

QSize WinsChart::sizeHint() const
{
    const int text = fontMetrics().height();
    return {2 * kMargin + kRows * kSlotWidth, 2 * kMargin + kPlotHeight + 2 * text};
}

// Between a line of text for the counts above and one for the row numbers below.
QRect WinsChart::plotArea() const
{
    const int text = fontMetrics().height();
    const int width = kRows * kSlotWidth;
    // Centred when there is room; in a narrower widget the plot starts at the margin and runs off
    // the right side.
    const int left = std::max(kMargin, (this->width() - width) / 2);
    return {left, kMargin + text, width, std::max(1, height() - 2 * kMargin - 2 * text)};
}

int WinsChart::winsAt(int row) const
{
    const auto it = wins_.find(row);
    // A row missing from the map counts as no wins.
    return it == wins_.end() ? 0 : it->second;
}

QRect WinsChart::barRect(int row) const
{
    int most = 0;
    for (int r = 1; r <= kRows; ++r)
        most = std::max(most, winsAt(r));
    const int count = winsAt(row);
    // Returning here also keeps the division below from meeting a largest count of 0.
    if (count == 0)
        return {};
    const QRect plot = plotArea();
    // With a plot 100 high and a largest count of 8, 3 wins give 300 / 8 = 37 pixels. The minimum
    // of 1 keeps a single win visible beside a very large count, and the 64-bit product cannot
    // overflow.
    const int h = std::max(1, int(qint64(plot.height()) * count / most));
    const int x = plot.left() + (row - 1) * kSlotWidth + (kSlotWidth - kBarWidth) / 2;
    // QRect::bottom() is the last row inside the plot, hence the 1 added for the bar to stand on
    // the axis line.
    return {x, plot.bottom() + 1 - h, kBarWidth, h};
}

void WinsChart::drawBar(QPainter &painter, int row)
{
    const QRect plot = plotArea();
    const QRect slot(plot.left() + (row - 1) * kSlotWidth, 0, kSlotWidth, height());
    const int text = fontMetrics().height();
    const QRect below(slot.left(), plot.bottom() + 1, slot.width(), text);
    painter.drawText(below, Qt::AlignCenter, QString::number(row));
    // The row number is already drawn by now, so a row without wins still shows it, with no bar
    // and no count.
    const QRect bar = barRect(row);
    if (bar.isEmpty())
        return;
    painter.fillRect(bar, kBarColour);
    const QRect above(slot.left(), bar.top() - text, slot.width(), text);
    painter.drawText(above, Qt::AlignCenter, QString::number(winsAt(row)));
}

void WinsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect plot = plotArea();
    painter.drawLine(plot.left(), plot.bottom() + 1, plot.right(), plot.bottom() + 1);
    for (int r = 1; r <= kRows; ++r)
        drawBar(painter, r);
}

} // namespace cromadix
