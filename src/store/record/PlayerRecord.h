// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEnd.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace cromadix
{

// The days' challenges (see DailyCode.h), each counted once: a challenge played again, on its
// day or later, is a replay and counts nowhere.
struct DailyRecord {
    int played = 0;
    int won = 0;
    int last = 0;    // the number of the last challenge counted; 0 before the first
    int lastWon = 0; // the number of the last challenge won; 0 before the first
    int streak = 0;  // challenges won on consecutive days, up to lastWon
    int bestStreak = 0;
    int bestDay = 0; // the challenge won in the fewest rows, the earliest of equals; 0: none
    int bestDayRows = 0;

    bool operator==(const DailyRecord &) const = default;
    // Challenges won on consecutive days up to |today| or the day before it: a day missed ends
    // the streak.
    int streakOn(int today) const { return lastWon >= today - 1 ? streak : 0; }
    void add(const GameEnd &end);
};

// The player's record across games: what happened, and the figures worked out from it.
struct PlayerRecord {
    // Every count, the games played included, stays within kMaxGames, and the sum of the times
    // within kMaxTimeMs (exact in a JSON number): a record at its bound takes no more games, so
    // that what is written can always be read again.
    static constexpr qint64 kMaxGames = 1'000'000'000;
    static constexpr qint64 kMaxTimeMs = (qint64(1) << 53) - 1;

    // Games won by the row they were won at, 1 for the first row; rows without a win are left out.
    // Keyed by the row rather than laid out by the board, so that a record kept by a game of
    // another number of rows reads as it was.
    std::map<int, int> winsByRow;
    int lost = 0;
    int givenUp = 0;
    int abandoned = 0;
    int withHint = 0;                // games of any outcome in which a hint was used
    qint64 winTimeTotalMs = 0;       // the clocks of all wins, summed
    std::optional<qint64> bestWinMs; // the fastest win without a hint: a hint's time is not yours
    int currentStreak = 0;           // wins in a row up to the last game
    int bestStreak = 0;
    // The identities of the last games counted, the oldest first: a game that ends again after
    // a crash (its saved state outlived its count) is not counted twice. A game is written to
    // the saved game's file at most every ten seconds and removed right after it is counted, so
    // only the last one or two can come back: kCountedKept leaves room for copies of the game
    // saving together, and bounds the file.
    static constexpr std::size_t kCountedKept = 32;
    std::vector<QString> counted;
    DailyRecord daily;

    bool operator==(const PlayerRecord &) const = default;

    // A won game's rows are 1..kRows. Any game but a win ends the streak, one left half-way too.
    // A game whose identity was counted already changes nothing.
    void add(const GameEnd &end);
    bool hasCounted(const QString &gameId) const;
    // Challenge |number| would be counted: none of its day or a later one has been.
    bool countsChallenge(int number) const { return number > daily.last; }

    int winsAt(int row) const;
    int won() const;
    int played() const;
    std::optional<double> winRate() const;        // 0..1; none before the first game
    std::optional<qint64> averageWinMs() const;   // rounded; none before the first win
    std::optional<double> averageWinRows() const; // none before the first win
};

} // namespace cromadix
