// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerRecord.h"

#include "BoardSize.h"

#include <algorithm>

namespace cromadix
{

// Takes finished games one at a time into running counts and works out totals, rates and averages
// from them on demand. A game passes the bound, identity and challenge tests first; then its
// challenge, if it has one, goes to the daily figures and its outcome to the general ones.
bool PlayerRecord::hasCounted(const QString &gameId) const
{
    return !gameId.isEmpty() && std::find(counted.begin(), counted.end(), gameId) != counted.end();
}

void PlayerRecord::add(const GameEnd &end)
{
    // These tests come before any change, and before daily.add() moves daily.last, which
    // countsChallenge() compares with.
    if (played() >= kMaxGames || hasCounted(end.gameId) ||
        (end.challenge != 0 && !countsChallenge(end.challenge)))
        return;
    if (end.challenge != 0)
        daily.add(end);
    if (!end.gameId.isEmpty()) {
        counted.push_back(end.gameId);
        // Drops the oldest identity, at the front, once a 33rd is added.
        if (counted.size() > kCountedKept)
            counted.erase(counted.begin());
    }
    switch (end.outcome) {
    case GameOutcome::Won: {
        if (end.rows < 1 || end.rows > kRows)
            return;
        ++winsByRow[end.rows];
        const qint64 ms = std::clamp<qint64>(end.elapsedMs, 0, kMaxTimeMs);
        // Both terms are at most kMaxTimeMs, so the sum fits a qint64 before it is capped.
        winTimeTotalMs = std::min(winTimeTotalMs + ms, kMaxTimeMs);
        if (!end.hintUsed)
            bestWinMs = std::min(bestWinMs.value_or(ms), ms);
        bestStreak = std::max(bestStreak, ++currentStreak);
        break;
    }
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

void DailyRecord::add(const GameEnd &end)
{
    last = end.challenge;
    ++played;
    if (end.outcome != GameOutcome::Won) {
        streak = 0;
        return;
    }
    ++won;
    // A win on day 41 after one on day 40 extends the streak; on day 42 it starts again at 1.
    streak = lastWon != 0 && lastWon == end.challenge - 1 ? streak + 1 : 1;
    lastWon = end.challenge;
    bestStreak = std::max(bestStreak, streak);
    // The strict comparison keeps the earlier day when rows are equal.
    if (bestDay == 0 || end.rows < bestDayRows) {
        bestDay = end.challenge;
        bestDayRows = end.rows;
    }
}

int PlayerRecord::winsAt(int row) const
{
    const auto it = winsByRow.find(row);
    return it == winsByRow.end() ? 0 : it->second;
}

int PlayerRecord::won() const
{
    qint64 wins = 0;
    for (const auto &[row, n] : winsByRow)
        wins += n;
    return int(wins);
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
    // Adding half the divisor rounds to nearest: 10 ms over 4 wins gives (10 + 2) / 4 = 3.
    return (winTimeTotalMs + wins / 2) / wins;
}

std::optional<double> PlayerRecord::averageWinRows() const
{
    const int wins = won();
    if (wins == 0)
        return std::nullopt;
    qint64 rows = 0;
    for (const auto &[row, n] : winsByRow)
        rows += qint64(row) * n;
    return double(rows) / double(wins);
}

} // namespace cromadix
