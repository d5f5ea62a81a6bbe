// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board's numbers as designed. The tests' mechanics follow the game's own constants (kRows,
// kCodeLength, kPaletteSize), so that a change of one moves every loop and count with it; what
// the design fixes is written here once, for the tests that hold the game and the window to it.
namespace cromadix::test::designed
{

inline constexpr int kRows = 12;       // Panel2..Panel13, beside the key rows Panel17..Panel28
inline constexpr int kCodeLength = 4;  // holes of a row, key pegs of a key row, secret pegs
inline constexpr int kPaletteSize = 8; // Shape49..Shape56

} // namespace cromadix::test::designed
