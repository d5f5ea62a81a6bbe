// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourTypes.h"

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

namespace cromadix
{

// A shape drawn inside a peg so that its colour can be told without seeing colours: one for each
// palette colour, and a mark for each kind of key peg.
enum class PegSymbol {
    None,
    Triangle, // red
    Square,   // lime
    Disc,     // blue
    Plus,     // fuchsia
    Star,     // yellow
    Diamond,  // orange
    Saltire,  // brown
    Ring,     // black
    Tick,     // green key: right colour, right place
    Bar,      // black key: right colour, other place
};

// The symbol of a palette colour; None for any other colour (an empty or hidden peg).
PegSymbol paletteSymbol(TColor colour);
// The mark of a key peg; None for a blank one.
PegSymbol keySymbol(TColor colour);

// Black or white, whichever stands out more on fill.
QColor symbolInk(const QColor &fill);

// Draws symbol in ink centred in circle, the box of a peg's circle, scaled to it. Edges are
// placed on whole pixels around the circle's centre so that they stay sharp at 1x.
void drawPegSymbol(QPainter &p, PegSymbol symbol, const QRectF &circle, const QColor &ink);

// A colour cursor picture (32 x 32, its disc at x 3..26, y 3..27) with the symbol of palette
// colour i (1..8) on its disc.
QImage cursorWithSymbol(const QImage &plain, int i);

} // namespace cromadix
