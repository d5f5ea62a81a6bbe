#include "Hint.h"

#include <algorithm>
#include <climits>

namespace cromadix
{

namespace
{

std::vector<PaletteCode> buildDistinctCodes()
{
    std::vector<PaletteCode> codes;
    codes.reserve(8 * 7 * 6 * 5);
    for (std::uint8_t a = 0; a < kPaletteSize; ++a)
        for (std::uint8_t b = 0; b < kPaletteSize; ++b)
            for (std::uint8_t c = 0; c < kPaletteSize; ++c)
                for (std::uint8_t d = 0; d < kPaletteSize; ++d) {
                    const unsigned set = (1u << a) | (1u << b) | (1u << c) | (1u << d);
                    if (std::popcount(set) == kCodeLength)
                        codes.push_back({{a, b, c, d}, std::uint8_t(set)});
                }
    return codes;
}

constexpr int kAnswers = (kCodeLength + 1) * (kCodeLength + 1);

int answerIndex(const Score &s)
{
    return s.exact * (kCodeLength + 1) + s.partial;
}

// Colours that no row has played are interchangeable: renaming them among themselves changes
// no score, so it keeps the codes that could be the secret and how each splits them. Of codes
// that differ only so, the first in palette order takes its unplayed colours lowest first, in
// the order of its positions; only that one needs to be weighed. With nothing played, that
// leaves one code to weigh: the palette's first four colours.
bool firstOfItsKind(const PaletteCode &code, unsigned played)
{
    unsigned used = 0; // unplayed colours met so far, as bits
    for (std::uint8_t c : code.at) {
        const unsigned bit = 1u << c;
        if (played & bit)
            continue;
        // It must be the lowest unplayed colour not yet met.
        if (((bit - 1) & ~played & ~used) != 0)
            return false;
        used |= bit;
    }
    return true;
}

} // namespace

const std::vector<PaletteCode> &distinctCodes()
{
    static const std::vector<PaletteCode> codes = buildDistinctCodes();
    return codes;
}

Code toColours(const Palette &colores, const PaletteCode &code)
{
    Code colours{};
    for (int i = 0; i < kCodeLength; ++i)
        colours[i] = colores[code.at[i]];
    return colours;
}

std::optional<Code> bestHint(const Palette &colores, const std::vector<ScoredRow> &rows)
{
    // The rows are checked with the game's own scoring, whatever colours they hold.
    std::vector<PaletteCode> left;
    for (const PaletteCode &code : distinctCodes()) {
        const Code colours = toColours(colores, code);
        if (std::all_of(rows.begin(), rows.end(), [&](const ScoredRow &row) {
                return scoreGuess(colours, row.guess) == row.score;
            }))
            left.push_back(code);
    }
    if (left.empty())
        return std::nullopt;

    unsigned played = 0;
    for (const ScoredRow &row : rows)
        for (TColor c : row.guess)
            for (int i = 0; i < kPaletteSize; ++i)
                if (colores[i] == c)
                    played |= 1u << i;

    int bestWorst = INT_MAX;
    const PaletteCode *best = nullptr;
    for (const PaletteCode &guess : left) {
        if (!firstOfItsKind(guess, played))
            continue;
        std::array<int, kAnswers> counts{};
        int worst = 0;
        for (const PaletteCode &secret : left) {
            const int n = ++counts[answerIndex(scoreDistinct(secret, guess))];
            if (n <= worst)
                continue;
            worst = n;
            // A guess that already leaves as many as the best so far cannot beat it.
            if (worst >= bestWorst)
                break;
        }
        if (worst < bestWorst) {
            bestWorst = worst;
            best = &guess;
        }
    }
    return toColours(colores, *best);
}

} // namespace cromadix
