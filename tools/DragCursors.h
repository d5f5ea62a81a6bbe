// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PegColour.h"

#include <QImage>

namespace cromadix::pictures
{

// Drag cursors: a pointer triangle whose tip is the hot spot, and a disc of the peg's colour.
// Cursors get no antialiasing at all; the alpha is 0 or 255.
QImage dragCursor(QRgb fill, QRgb outline);

// A palette colour as the cursor's fill.
constexpr QRgb paletteRgb(int i)
{
    return qRgb(redOf(kPalette[i]), greenOf(kPalette[i]), blueOf(kPalette[i]));
}

// One cursor for each palette colour, by file name under cursors/, filled with that colour.
struct Cursor {
    const char *file;
    QRgb fill, outline;
};

inline constexpr Cursor kCursors[] = {
    {"c1.png", paletteRgb(0), qRgb(0, 0, 0)},       {"c2.png", paletteRgb(1), qRgb(0, 0, 0)},
    {"c3.png", paletteRgb(2), qRgb(255, 255, 255)}, {"c4.png", paletteRgb(3), qRgb(0, 0, 0)},
    {"c5.png", paletteRgb(4), qRgb(0, 0, 0)},       {"c6.png", paletteRgb(5), qRgb(0, 0, 0)},
    {"c7.png", paletteRgb(6), qRgb(255, 255, 255)}, {"c8.png", paletteRgb(7), qRgb(255, 255, 255)},
};
static_assert(std::size(kCursors) == kPalette.size());

} // namespace cromadix::pictures
