#pragma once

#include "GameEnd.h"

#include <QtGlobal>

#include <map>
#include <optional>

namespace cromadix
{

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

    bool operator==(const PlayerRecord &) const = default;

    // A won game's rows are 1..kRows. Any game but a win ends the streak, one left half-way too.
    void add(const GameEnd &end);

    int winsAt(int row) const;
    int won() const;
    int played() const;
    std::optional<double> winRate() const;        // 0..1; none before the first game
    std::optional<qint64> averageWinMs() const;   // rounded; none before the first win
    std::optional<double> averageWinRows() const; // none before the first win
};

} // namespace cromadix
