#pragma once

#include "GameObserver.h"
#include "PegColour.h"

#include <QtGlobal>

#include <array>
#include <optional>

namespace cromadix
{

// The player's record across games: what happened, and the figures worked out from it.
struct PlayerRecord {
    std::array<int, kRows> winsByRows{}; // [r - 1]: games won at row r
    int lost = 0;
    int givenUp = 0;
    int abandoned = 0;
    int withHint = 0;                // games of any outcome in which a hint was used
    qint64 winTimeTotalMs = 0;       // the clocks of all wins, summed
    std::optional<qint64> bestWinMs; // the fastest win without a hint: a hint's time is not yours
    int currentStreak = 0;           // wins in a row up to the last game
    int bestStreak = 0;

    bool operator==(const PlayerRecord &) const = default;

    // A won game's rows are 1..12. Any game but a win ends the streak, one left half-way too.
    void add(const GameEnd &end);

    int won() const;
    int played() const;
    std::optional<double> winRate() const;        // 0..1; none before the first game
    std::optional<qint64> averageWinMs() const;   // rounded; none before the first win
    std::optional<double> averageWinRows() const; // none before the first win
};

} // namespace cromadix
