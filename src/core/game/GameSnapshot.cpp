// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSnapshot.h"

#include "DailyCode.h"

#include "PegColour.h"

#include <algorithm>

namespace cromadix
{

namespace
{

bool inPalette(TColor c)
{
    return std::find(kPalette.begin(), kPalette.end(), c) != kPalette.end();
}

// Every colour of |pegs| a palette colour, none twice; clSilver allowed when |holes|.
bool distinctColours(const TColor *begin, const TColor *end, bool holes)
{
    for (const TColor *p = begin; p != end; ++p) {
        if (*p == clSilver && holes)
            continue;
        if (!inPalette(*p) || std::find(begin, p, *p) != p)
            return false;
    }
    return true;
}

} // namespace

bool GameSnapshot::fresh() const
{
    return rows.empty() && !hintUsed &&
           std::all_of(rowInPlay.begin(), rowInPlay.end(), [](TColor c) { return c == clSilver; });
}

bool plausible(const GameSnapshot &s)
{
    if (!distinctColours(s.secret.data(), s.secret.data() + kCodeLength, false))
        return false;
    if (s.rows.size() >= std::size_t(kRows))
        return false;
    if (s.challenge != 0 && s.secret != challengeCode(kPalette, s.challenge))
        return false;
    for (const CheckedRow &row : s.rows) {
        if (!distinctColours(row.pegs.data(), row.pegs.data() + kCodeLength, false))
            return false;
        if (row.score != scoreGuess(s.secret, row.pegs) || row.score.exact == kCodeLength)
            return false;
    }
    // The pegs of the row in play came out of the palette: together they are the palette.
    std::vector<TColor> all(s.rowInPlay.begin(), s.rowInPlay.end());
    all.insert(all.end(), s.palette.begin(), s.palette.end());
    if (!distinctColours(all.data(), all.data() + all.size(), true))
        return false;
    if (std::count(all.begin(), all.end(), clSilver) != kCodeLength)
        return false;
    return s.elapsedMs >= 0 && s.elapsedMs <= kMaxClockMs && s.clockRunning == !s.rows.empty() &&
           (s.clockRunning || s.elapsedMs == 0);
}

} // namespace cromadix
