// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Hint.h"

#include <cstdint>
#include <optional>
#include <vector>

// How the hint chooses among the codes that could still be the secret. Codes are indices into
// distinctCodes(); a set of them is kept in ascending (palette) order.
namespace cromadix::hint
{

using CodeSet = std::vector<std::uint16_t>;

// The 14 answers a guess can get, as 0..24: exact * 5 + partial; 20 is the win.
inline constexpr int kAnswers = (kCodeLength + 1) * (kCodeLength + 1);
inline constexpr int kWin = kCodeLength * (kCodeLength + 1);

inline int answerIndex(const Score &s)
{
    return s.exact * (kCodeLength + 1) + s.partial;
}

// The codes of |set| that answer |answer| (an answerIndex) to |guess|.
CodeSet answering(const CodeSet &set, const PaletteCode &guess, int answer);

// Colours that no row has played (|played|, as bits of palette indices) are interchangeable:
// of codes that differ only by renaming them, only the first in palette order needs weighing.
bool firstOfItsKind(const PaletteCode &code, unsigned played);

// A player's own rows can leave any position: the exact search is tried when it has at most this
// many codes to find, and given up for the single-pass rule when it would take more than
// kExactWork, about 2 ms of this machine's processor. Of positions left by random rows, those of
// fewer than 80 codes were all searched within it, of 80 to 128 about half, of more hardly any.
inline constexpr int kExactUpTo = 128;

// The work the exact search may do when asked during a game, in codes scored (a search of a set
// counts as some more).
inline constexpr long long kExactWork = 100'000;

struct ExactChoice {
    std::uint16_t guess = 0;
    int rows = 0; // rows in total to find each code of the set, this guess included
};

// The guess of |set| after which hints alone find its codes in the fewest rows in total (that is,
// on average), guessing only codes of the set at every step. Among guesses as good, the first
// tried: fewest rows by a lower bound, then palette order. Nothing when the search would do more
// than |work| (a negative |work|: no limit).
std::optional<ExactChoice> fewestRows(const CodeSet &set, unsigned played, long long work);

// One pass over the guesses of |set|: of those whose largest answer leaves the fewest codes (so
// never worse in the worst case than choosing by that alone), the one whose answers leave the
// fewest on average (the least sum of their squared sizes); ties in palette order. Measured
// against the most information (entropy) under the same condition, over 8,000 games of one or two
// random rows and hints after them it took 38,102 rows to entropy's 38,101, and over the hint's
// own games 7,995 to 7,992: no real difference, so the rule in whole numbers, which orders ties the
// same on every machine.
std::uint16_t fewestOnAverage(const CodeSet &set, unsigned played);

} // namespace cromadix::hint
