// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameOutcome.h"
#include "Rules.h"

#include <QString>

#include <vector>

namespace cromadix
{

// How a finished game went, without its colours: what a player may share.
struct GameResult {
    int challenge = 0;                      // the day's challenge; 0 for an ordinary game
    GameOutcome outcome = GameOutcome::Won; // Won, Lost or GivenUp
    std::vector<Score> rows;                // the keys of each checked row, the first first
    qint64 elapsedMs = 0;                   // the game clock when it ended
    bool hintUsed = false;
};

// "Cromadix · Reto nº 412 · 5/12 · 0:02:31 · sin pista", then one line per row of keys
// (● green, ○ black, · none), lines joined by "\n". A loss reads X/12, a game given up
// "X/12 · me rendí"; an ordinary game "Partida libre" in place of the challenge.
QString shareText(const GameResult &result);

} // namespace cromadix
