// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a game ended, apart from what the record keeps of it (GameEnd.h): the window, through the
// controller and the shared result, needs only this, and is not rebuilt when the record keeps
// more of a game.
namespace cromadix
{

enum class GameOutcome {
    Won,
    Lost,      // every row, 1..kRows, checked without the code
    GivenUp,   // "Rendirse"
    Abandoned, // left by "Reiniciar" or by closing the window after at least one checked row
};

} // namespace cromadix
