/*
 * Adds finished games to the player's counts, times and streaks. The totals and averages are
 * worked out from those counts on each call, so they cannot drift apart from them.
 */
#include "PlayerRecord.h"

#include <algorithm>
#include <numeric>

namespace cromadix
{

void PlayerRecord::add(const GameEnd &end)
{
    switch (end.outcome) {
    case GameOutcome::Won:
        // Leaves before anything is changed, so a win with an impossible row touches neither the
        // streak nor the hint count.
        if (end.rows < 1 || end.rows > kRows)
            return;
        ++winsByRows[end.rows - 1];
        winTimeTotalMs += end.elapsedMs;
        if (!end.hintUsed)
            bestWinMs = std::min(bestWinMs.value_or(end.elapsedMs), end.elapsedMs);
        // The current streak is raised first, so that this win already counts towards the best
        // one.
        bestStreak = std::max(bestStreak, ++currentStreak);
        break;
    case GameOutcome::Lost:
        ++lost;
        currentStreak = 0;
        break;
    case GameOutcome::GivenUp:
        ++givenUp;
        currentStreak = 0;
        break;
    case GameOutcome::Abandoned:
        ++abandoned;
        currentStreak = 0;
        break;
    }
    if (end.hintUsed)
        ++withHint;
}

int PlayerRecord::won() const
{
    return std::accumulate(winsByRows.begin(), winsByRows.end(), 0);
}

int PlayerRecord::played() const
{
    return won() + lost + givenUp + abandoned;
}

std::optional<double> PlayerRecord::winRate() const
{
    if (played() == 0)
        return std::nullopt;
    return double(won()) / double(played());
}

std::optional<qint64> PlayerRecord::averageWinMs() const
{
    const int wins = won();
    if (wins == 0)
        return std::nullopt;
    // Half the divisor is added to round to nearest: 10 ms over 4 wins gives (10 + 2) / 4 = 3.
    return (winTimeTotalMs + wins / 2) / wins;
}

std::optional<double> PlayerRecord::averageWinRows() const
{
    const int wins = won();
    if (wins == 0)
        return std::nullopt;
    qint64 rows = 0;
    // Weights each row by its wins: two wins at row 3 and one at row 6 give 12 / 3 = 4.
    for (int r = 1; r <= kRows; ++r)
        rows += qint64(r) * winsByRows[r - 1];
    return double(rows) / double(wins);
}

} // namespace cromadix
