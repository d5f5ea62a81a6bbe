// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourTypes.h"

#include <optional>
#include <vector>

namespace cromadix
{

// A source of uniform indices; the program seeds it once per run.
class IndexSource
{
public:
    virtual ~IndexSource() = default;
    virtual void Randomize() = 0;
    // A uniform index in 0..n-1; n >= 1.
    virtual int next(int n) = 0;
};

struct Score {
    int exact = 0;
    int partial = 0;
    bool operator==(const Score &) const = default;
};

// Draws four different colours by removing each pick from a list kept in palette order.
Code drawCode(const Palette &colores, IndexSource &random);

// The picks that make drawCode draw |code|: each the index of the code's next colour among those
// not yet drawn; none when no draw gives |code| (a colour twice, or one not in |colores|).
std::vector<int> picksDrawing(const Palette &colores, const Code &code);

// Counts as the game always has: a position matching in place is exact; otherwise every other
// guess position holding that code colour adds one partial (guesses that repeat a colour too).
Score scoreGuess(const Code &code, const Code &guess);

// Key peg k (1..4) is green up to exact, black up to exact + partial, untouched above.
std::optional<TColor> keyColour(const Score &score, int k);

} // namespace cromadix
