// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameOutcome.h"

#include <QString>

// How a game ended, as the record keeps it; apart from the observer so that what only stores
// these values is not rebuilt when the observer changes.
namespace cromadix
{

struct GameEnd {
    GameOutcome outcome = GameOutcome::Lost;
    int rows = 0;         // won: the winning row 1..kRows; otherwise the rows checked 0..kRows
    qint64 elapsedMs = 0; // won: the game clock at the win; otherwise 0
    bool hintUsed = false;
    QString gameId;    // the game's identity (see newGameId); empty: counted as a game of its own
    int challenge = 0; // the day's challenge it played (see DailyCode.h); 0: an ordinary game
};

} // namespace cromadix
