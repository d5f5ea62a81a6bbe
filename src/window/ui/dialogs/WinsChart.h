// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardSize.h"

#include <QWidget>

#include <map>

namespace cromadix
{

// A bar chart of wins by the row they were won at, 1..kRows, drawn by the program: a bar per
// row scaled to the largest count, the count above it and the row number below.
class WinsChart : public QWidget
{
    Q_OBJECT
public:
    using Wins = std::map<int, int>; // games won by row number, as the record keeps them

    explicit WinsChart(QWidget *parent = nullptr);

    void setWins(const Wins &wins);
    const Wins &wins() const { return wins_; }
    // Where the bar of row r (1..kRows) is painted; empty when it has no win.
    QRect barRect(int row) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect plotArea() const;
    int winsAt(int row) const;
    void drawBar(QPainter &painter, int row);

    Wins wins_{};
};

} // namespace cromadix
