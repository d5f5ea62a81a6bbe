// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardSize.h"

// The numbers the board's controls carry as tags, and the order in which the window lists its
// rows. The game finds rows and pegs, and tells a hole from a palette peg, by their tags alone,
// never by their place among a panel's children.
namespace cromadix
{

// Row panels and key-row panels: the number 1..kRows of the row, row 1 at the bottom.
constexpr bool isRowTag(int tag)
{
    return tag >= 1 && tag <= kRows;
}

// Holes: their position 1..4 in the row, left to right, plus 10.
constexpr int holeTag(int position)
{
    return 10 + position;
}
constexpr int holePosition(int tag)
{
    return tag - 10;
}
constexpr bool isHoleTag(int tag)
{
    return tag >= holeTag(1) && tag <= holeTag(kCodeLength);
}

// Key pegs: their place 1..4 in the key row, left to right.
constexpr int keyTag(int place)
{
    return place;
}

// Palette pegs: the number 1..8 of their palette colour and of its colour cursor.
constexpr bool isPaletteTag(int tag)
{
    return tag >= 1 && tag <= kPaletteSize;
}

// The secret pegs, which the game walks in their listed order.
inline constexpr int kSecretPegTag = 0;

// The rows by their place 1..kRows among the children of the board (Panel1) and of the key column
// (Panel16): the tag of the row panel and of the key-row panel listed at that place. The board
// lists Panel2..Panel13 and the key column Panel17..Panel28 in their numbers' order.
struct ListedRow {
    int row;
    int keyRow;
};
inline constexpr ListedRow kListedRows[kRows] = {
    {1, 1},   // place 1
    {12, 12}, // place 2
    {11, 11}, // place 3
    {10, 10}, // place 4
    {9, 9},   // place 5
    {8, 8},   // place 6
    {7, 7},   // place 7
    {6, 6},   // place 8
    {5, 5},   // place 9
    {4, 4},   // place 10
    {2, 3},   // place 11
    {3, 2},   // place 12
};

} // namespace cromadix
