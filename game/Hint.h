#pragma once

#include "PegColour.h"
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

// The hint: of the codes of four different palette colours that agree with every scored row
// (the codes that could still be the secret), the one whose worst answer leaves the fewest of
// them standing. Ties go to the first in palette order: lexicographic by the palette index of
// positions 1..4. Nothing when no code agrees.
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
