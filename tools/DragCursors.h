// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace cromadix::pictures
{

// Drag cursors: a pointer triangle whose tip is the hot spot, and a disc of the peg's colour.
// Cursors get no antialiasing at all; the alpha is 0 or 255.
QImage dragCursor(QRgb fill, QRgb outline);

// One cursor for each palette colour, by file name under cursors/.
struct Cursor {
    const char *file;
    QRgb fill, outline;
};

inline constexpr Cursor kCursors[] = {
    {"c1.png", qRgb(255, 0, 0), qRgb(0, 0, 0)},
    {"c2.png", qRgb(0, 255, 0), qRgb(0, 0, 0)},
    {"c3.png", qRgb(0, 0, 255), qRgb(255, 255, 255)},
    {"c4.png", qRgb(255, 0, 255), qRgb(0, 0, 0)},
    {"c5.png", qRgb(255, 255, 0), qRgb(0, 0, 0)},
    {"c6.png", qRgb(255, 128, 0), qRgb(0, 0, 0)},
    {"c7.png", qRgb(128, 64, 64), qRgb(255, 255, 255)},
    {"c8.png", qRgb(0, 0, 0), qRgb(255, 255, 255)},
};

} // namespace cromadix::pictures
