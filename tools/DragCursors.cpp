// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DragCursors.h"

#include <algorithm>
#include <cstdlib>

namespace cromadix::pictures
{

namespace
{

bool inPointer(int x, int y)
{
    return x >= 0 && y >= 0 && 9 * x + 10 * y <= 90; // legs 0..10 along the top, 0..9 down
}

bool onPointerEdge(int x, int y)
{
    return inPointer(x, y) && (x == 0 || y == 0 || !inPointer(x + 1, y) || !inPointer(x, y + 1));
}

bool inDisc(int x, int y)
{
    // 24 pixels wide (x 3..26) by 25 tall (y 3..27), measured on pixel centres.
    const double dx = (x + 0.5 - 15.0) / 12.0;
    const double dy = (y + 0.5 - 15.5) / 12.5;
    return dx * dx + dy * dy <= 1.0;
}

// At least two clear pixels between disc and pointer in every direction, diagonals included,
// so the pointer reads as a pointer and not as a bump on the disc.
bool clearOfPointer(int x, int y)
{
    for (int py = 0; py <= 9; ++py)
        for (int px = 0; px <= 10; ++px)
            if (inPointer(px, py) && std::max(std::abs(x - px), std::abs(y - py)) < 3)
                return false;
    return true;
}

} // namespace

QImage dragCursor(QRgb fill, QRgb outline)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(0u);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (onPointerEdge(x, y))
                image.setPixel(x, y, outline);
            else if (inPointer(x, y) || (inDisc(x, y) && clearOfPointer(x, y)))
                image.setPixel(x, y, fill);
        }
    }
    return image;
}

} // namespace cromadix::pictures
