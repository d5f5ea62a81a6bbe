// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, as shell assignments, the points of the designed window that bench/run.sh clicks and
// drags between, relative to the window's client area: the centres of the palette pegs, of row
// 1's holes and of "Comprobar". The numbers come from src/window/ui/controls/Layout.h alone, so the script never
// holds copies of them.
//
// usage: eval "$(layout_points)"

#include "Layout.h"
#include "PegColour.h"

#include <QRect>

#include <cstdio>
#include <iterator>

namespace
{

QPoint centreOf(const QRect &r)
{
    return r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
}

void printArray(const char *name, const int *values, int count)
{
    std::printf("%s=(", name);
    for (int i = 0; i < count; ++i)
        std::printf(i ? " %d" : "%d", values[i]);
    std::printf(")\n");
}

} // namespace

int main()
{
    using namespace cromadix;
    using namespace cromadix::layout;

    int paletteX[std::size(kPalette)];
    for (int p = 0; p < int(std::size(kPalette)); ++p)
        paletteX[p] = centreOf(QRect(QPoint(kPanel14.x() + kPaletteLeft + kPaletteStep * p,
                                            kPanel14.y() + kPaletteTop),
                                     kPalettePegSize))
                          .x();
    const int paletteY = kPanel14.y() + kPaletteTop + kPalettePegSize.height() / 2;

    // Row 1's holes, at the middle of the row's height.
    int holeX[std::size(kHoleLefts)];
    for (int h = 0; h < int(std::size(kHoleLefts)); ++h)
        holeX[h] = kPanel1.x() + kHoleLefts[h] + kHoleSize.width() / 2;
    const int holeY = kPanel1.y() + rowTop(1) + kRowSize.height() / 2;

    const QPoint check = centreOf(kButton1);

    printArray("palette_x", paletteX, int(std::size(paletteX)));
    std::printf("palette_y=%d\n", paletteY);
    printArray("hole_x", holeX, int(std::size(holeX)));
    std::printf("hole_y=%d\n", holeY);
    std::printf("check_x=%d\ncheck_y=%d\n", check.x(), check.y());
    return 0;
}
