// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Design.h"

namespace cromadix::e2e::design
{

namespace
{
constexpr int kHoleLefts[4] = {8, 48, 88, 128};
constexpr int kKeyLefts[4] = {8, 40, 71, 103};
constexpr int kSecretLefts[4] = {9, 48, 88, 128};
constexpr int kPegTop = 2;
// A peg draws a circle on its smaller side, centred: 33 x 36 holes hold a 33 px circle one
// pixel down, 25 x 36 key pegs a 25 px circle five pixels down.
constexpr QPoint kHoleCircleCentre{16, 17};
constexpr QPoint kKeyCircleCentre{12, 17};
constexpr QPoint kPaletteCircleCentre{15, 15};
} // namespace

QRect rowRect(int row)
{
    return QRect(kBoard.left(), kBoard.top() + 480 - 40 * row, 201, 40);
}

QRect keyRowRect(int row)
{
    return QRect(kKeyColumn.left(), kKeyColumn.top() + 481 - 40 * row, 137, 40);
}

QPoint holeCentre(int row, int position)
{
    // Row 1's fourth hole stands a pixel off, as designed.
    const QPoint peg =
        row == 1 && position == 4 ? QPoint(127, 3) : QPoint(kHoleLefts[position - 1], kPegTop);
    return rowRect(row).topLeft() + peg + kHoleCircleCentre;
}

QPoint keyCentre(int row, int position)
{
    return keyRowRect(row).topLeft() + QPoint(kKeyLefts[position - 1], kPegTop) + kKeyCircleCentre;
}

QPoint paletteCentre(int index)
{
    return kPalette.topLeft() + QPoint(7 + 43 * index, 5) + kPaletteCircleCentre;
}

QPoint secretCentre(int position)
{
    return kSecretRow.topLeft() + QPoint(kSecretLefts[position - 1], kPegTop) + kHoleCircleCentre;
}

} // namespace cromadix::e2e::design
