// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourTypes.h"
#include "Rules.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace cromadix
{

// A checked row as the player sees it: the colours played and the keys they got.
struct ScoredRow {
    Code guess{};
    Score score;
};

// The hint: a code of four different palette colours that agrees with every scored row (one that
// could still be the secret), chosen so that hints alone find the secret in the fewest rows on
// average. In the hint's own games, and after any first row of four different colours followed
// by hints, that is the optimum, read from a table worked out beforehand; from other positions,
// the exact search when it fits in the time a hint may take, else a single-pass rule
// (HintSearch.h). The same rows always get the same hint. Nothing when no code agrees.
std::optional<Code> bestHint(const Palette &colores, const std::vector<ScoredRow> &rows);

// A code of four different colours as palette indices 0..7 by position, with the set of its
// colours as bits: the form the hint scores by the million.
struct PaletteCode {
    std::array<std::uint8_t, kCodeLength> at{};
    std::uint8_t colours = 0;
};

// The 1,680 codes of four different colours, in palette order.
const std::vector<PaletteCode> &distinctCodes();

Code toColours(const Palette &colores, const PaletteCode &code);

// scoreGuess for two codes that repeat no colour: every shared colour is either in place or
// counted once elsewhere.
inline Score scoreDistinct(const PaletteCode &code, const PaletteCode &guess)
{
    int exact = 0;
    for (int i = 0; i < kCodeLength; ++i)
        exact += code.at[i] == guess.at[i];
    const int shared = std::popcount(unsigned(code.colours & guess.colours));
    return {exact, shared - exact};
}

} // namespace cromadix
