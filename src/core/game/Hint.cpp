// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hint.h"
#include "HintSearch.h"
#include "HintTable.h"

#include <algorithm>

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

namespace
{

using namespace hint;

// The table's positions as a tree: each one's guess and, by answer, the position it leads to
// (-1: not kept, to be searched).
struct TableNode {
    PaletteCode guess;
    std::array<int, kAnswers> next{};
};

PaletteCode fromDigits(int digits)
{
    PaletteCode code;
    for (int i = kCodeLength - 1; i >= 0; --i, digits /= 10) {
        code.at[i] = std::uint8_t(digits % 10 - 1);
        code.colours |= std::uint8_t(1u << code.at[i]);
    }
    return code;
}

// The table keeps its positions depth first and only those with more than kTableAbove codes,
// so where each one's answers lead is found by splitting its codes again.
int readTable(std::vector<TableNode> &nodes, std::size_t &at, const CodeSet &set)
{
    if (at >= kTable.size())
        return -1; // a table cut short: what is missing is searched
    const int index = int(nodes.size());
    nodes.push_back({fromDigits(kTable[at++]), {}});
    nodes[index].next.fill(-1);
    for (int a = 0; a < kAnswers; ++a) {
        if (a == kWin)
            continue;
        const CodeSet part = answering(set, nodes[index].guess, a);
        if (int(part.size()) > kTableAbove) {
            const int next = readTable(nodes, at, part);
            nodes[index].next[a] = next;
        }
    }
    return index;
}

const std::vector<TableNode> &tableTree()
{
    static const std::vector<TableNode> nodes = [] {
        std::vector<TableNode> tree;
        CodeSet all(distinctCodes().size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = std::uint16_t(i);
        std::size_t at = 0;
        readTable(tree, at, all);
        return tree;
    }();
    return nodes;
}

// The rows as palette indices; nothing when a row holds a colour twice or one not in the palette.
std::optional<std::vector<PaletteCode>> asPaletteCodes(const Palette &colores,
                                                       const std::vector<ScoredRow> &rows)
{
    std::vector<PaletteCode> codes;
    for (const ScoredRow &row : rows) {
        PaletteCode code;
        for (int i = 0; i < kCodeLength; ++i) {
            const auto at = std::find(colores.begin(), colores.end(), row.guess[i]);
            if (at == colores.end())
                return std::nullopt;
            code.at[i] = std::uint8_t(at - colores.begin());
            code.colours |= std::uint8_t(1u << code.at[i]);
        }
        if (std::popcount(unsigned(code.colours)) != kCodeLength)
            return std::nullopt;
        codes.push_back(code);
    }
    return codes;
}

// The table's guess when the rows are the table's own under a renaming of colours: the first row
// names four colours, and each later one must be the table's guess with the colours met before
// named alike and the others new. The guess comes back renamed, its new colours the lowest not
// yet played, so a player who follows the hints from the first row plays the table as it is.
std::optional<PaletteCode> fromTable(const Palette &colores, const std::vector<ScoredRow> &rows)
{
    const std::optional<std::vector<PaletteCode>> played = asPaletteCodes(colores, rows);
    if (!played)
        return std::nullopt;
    const std::vector<TableNode> &tree = tableTree();
    if (tree.empty())
        return std::nullopt;
    std::array<int, kPaletteSize> rename; // the table's colour -> the player's, -1 while unmet
    rename.fill(-1);
    unsigned playersMet = 0;
    int node = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const PaletteCode &guess = tree[node].guess;
        const PaletteCode &row = (*played)[r];
        for (int i = 0; i < kCodeLength; ++i) {
            int &to = rename[guess.at[i]];
            if (to < 0 && !(playersMet & (1u << row.at[i]))) {
                to = row.at[i];
                playersMet |= 1u << row.at[i];
            }
            if (to != row.at[i])
                return std::nullopt;
        }
        node = tree[node].next[answerIndex(rows[r].score)];
        if (node < 0)
            return std::nullopt;
    }
    PaletteCode hint;
    for (int i = 0; i < kCodeLength; ++i) {
        int &to = rename[tree[node].guess.at[i]];
        if (to < 0) {
            to = std::countr_one(playersMet);
            playersMet |= 1u << to;
        }
        hint.at[i] = std::uint8_t(to);
        hint.colours |= std::uint8_t(1u << to);
    }
    return hint;
}

} // namespace

std::optional<Code> bestHint(const Palette &colores, const std::vector<ScoredRow> &rows)
{
    // The rows are checked with the game's own scoring, whatever colours they hold.
    const auto &codes = distinctCodes();
    CodeSet left;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const Code colours = toColours(colores, codes[i]);
        if (std::all_of(rows.begin(), rows.end(), [&](const ScoredRow &row) {
                return scoreGuess(colours, row.guess) == row.score;
            }))
            left.push_back(std::uint16_t(i));
    }
    if (left.empty())
        return std::nullopt;

    if (const std::optional<PaletteCode> kept = fromTable(colores, rows))
        return toColours(colores, *kept);

    unsigned played = 0;
    for (const ScoredRow &row : rows)
        for (TColor c : row.guess)
            for (int i = 0; i < kPaletteSize; ++i)
                if (colores[i] == c)
                    played |= 1u << i;

    // Few enough codes for the exact search within the budget; otherwise, or when it runs out,
    // the single-pass rule.
    if (int(left.size()) <= kExactUpTo)
        if (const std::optional<ExactChoice> exact = fewestRows(left, played, kExactWork))
            return toColours(colores, distinctCodes()[exact->guess]);
    return toColours(colores, distinctCodes()[fewestOnAverage(left, played)]);
}

} // namespace cromadix
