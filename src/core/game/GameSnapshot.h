// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourTypes.h"
#include "DateTime.h"
#include "Rules.h"

#include <QString>

#include <vector>

namespace cromadix
{

// A checked row: its colours and the keys it got.
struct CheckedRow {
    Code pegs{};
    Score score;
    bool operator==(const CheckedRow &) const = default;
};

// The longest clock a game shows as it is: the clock's label reads hours, minutes and seconds
// within a day. A game kept longer is kept at this bound.
inline constexpr long long kMaxClockMs = kMsPerDay - 1;

// A game in play as plain values: everything needed to show it again as it was.
struct GameSnapshot {
    QString id; // the game's identity, so the record counts it once; empty from older files
    Code secret{};
    std::vector<CheckedRow> rows; // rows 1.. in order; the row in play follows them
    Code rowInPlay{};             // clSilver for an empty hole
    Palette palette{};            // slot i - 1 holds this colour, or clSilver when empty
    QString name;
    bool hintUsed = false;
    long long elapsedMs = 0;   // the game clock, by the steady count
    bool clockRunning = false; // paused or not: whether it runs while the game is played
    TDateTime started = 0;     // the date-time the clock was started
    int challenge = 0;         // the day's challenge being played; 0: an ordinary game
    bool paused = false;       // the clock still and the board hidden until the player resumes

    bool operator==(const GameSnapshot &) const = default;

    // Nothing played yet: no checked row, no peg in the row in play, no hint.
    bool fresh() const;
};

// A snapshot a game could really have reached: four different palette colours in the secret;
// each checked row a full row of different palette colours, scored as the rules score it and
// not a win; at most kRows - 1 of them; the row in play and the palette together holding each
// palette colour exactly once; the clock running exactly when a row has been checked, and
// within kMaxClockMs; a day's challenge holding that day's code.
bool plausible(const GameSnapshot &s);

} // namespace cromadix
