// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules.h"

#include "PegColour.h"

#include <algorithm>
#include <vector>

namespace cromadix
{

namespace
{
// The draw works on a list of these, one per palette colour.
struct tcol {
    TColor colour;
};
} // namespace

Code drawCode(const Palette &colores, IndexSource &random)
{
    std::vector<tcol> left;
    left.reserve(colores.size());
    for (TColor c : colores)
        left.push_back({c});

    Code code{};
    for (int k = 0; k < kCodeLength; ++k) {
        const int r = random.next(int(left.size()));
        code[k] = left[r].colour;
        left.erase(left.begin() + r);
    }
    return code;
}

std::vector<int> picksDrawing(const Palette &colores, const Code &code)
{
    std::vector<TColor> left(colores.begin(), colores.end());
    std::vector<int> picks;
    for (TColor c : code) {
        const auto at = std::find(left.begin(), left.end(), c);
        if (at == left.end())
            return {}; // no draw gives a colour twice, or one outside the palette
        picks.push_back(int(at - left.begin()));
        left.erase(at);
    }
    return picks;
}

Score scoreGuess(const Code &code, const Code &guess)
{
    Score s;
    for (int i = 0; i < kCodeLength; ++i) {
        if (guess[i] == code[i]) {
            ++s.exact;
            continue;
        }
        for (int j = 0; j < kCodeLength; ++j)
            if (j != i && guess[j] == code[i])
                ++s.partial;
    }
    return s;
}

std::optional<TColor> keyColour(const Score &score, int k)
{
    if (k <= score.exact)
        return clGreen;
    if (k <= score.exact + score.partial)
        return clBlack;
    return std::nullopt;
}

} // namespace cromadix
