// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes src/core/game/HintTable.cpp: the hint's choices in its own games, found once by the exact search
// because at the start of a game there are too many codes to search while a player waits.
//
// The first row of the hint's games is 1234; every other first row of four different colours is
// a renaming of it, which the game undoes when it reads the table. After it, each position with
// more than kTableAbove codes left keeps its guess in the table, in depth-first order, the answers
// of each in the order exact * 5 + partial; the positions below are searched when asked, and
// this program checks that such a search fits in the game's budget for every one of them.
//
// usage: make_hint_table OUTPUT

#include "HintSearch.h"
#include "HintTable.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace cromadix;
using namespace cromadix::hint;

namespace
{

int digits(const PaletteCode &code)
{
    int n = 0;
    for (std::uint8_t c : code.at)
        n = n * 10 + c + 1;
    return n;
}

struct Walk {
    std::vector<int> kept;         // the table, in its order
    std::map<int, int> gamesByRow; // games by the number of rows they took
    int rowsTotal = 0;
    bool withinBudget = true;

    // The games from a position at |row| with the codes |set| left, the guess |guess| (an index
    // into distinctCodes()) played there.
    void games(const CodeSet &set, unsigned played, std::uint16_t guess, int row)
    {
        const auto &codes = distinctCodes();
        const PaletteCode &g = codes[guess];
        for (int a = 0; a < kAnswers; ++a) {
            const CodeSet part = answering(set, g, a);
            if (part.empty())
                continue;
            if (a == kWin) {
                ++gamesByRow[row];
                rowsTotal += row;
                continue;
            }
            const unsigned nowPlayed = played | g.colours;
            std::optional<ExactChoice> next;
            if (int(part.size()) > kTableAbove) {
                next = fewestRows(part, nowPlayed, -1);
                kept.push_back(digits(codes[next->guess]));
            } else {
                next = fewestRows(part, nowPlayed, kExactWork);
                if (!next) {
                    std::cerr << "make_hint_table: a position of " << part.size()
                              << " codes is beyond the game's budget for the exact search\n";
                    withinBudget = false;
                    continue;
                }
            }
            games(part, nowPlayed, next->guess, row + 1);
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: make_hint_table OUTPUT\n";
        return 2;
    }
    CodeSet all(distinctCodes().size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = std::uint16_t(i);

    Walk walk;
    walk.kept.push_back(digits(distinctCodes().front()));
    walk.games(all, 0, 0, 1);
    if (!walk.withinBudget)
        return 1;

    std::ostringstream out;
    // REUSE-IgnoreStart
    out << "// SPDX-FileCopyrightText: 2026 The Cromadix developers\n"
           "// SPDX-License-Identifier: GPL-3.0-or-later\n"
           // REUSE-IgnoreEnd
           "// The hint's choices in its own games, written by "
           "tools/hint_table/make_hint_table.cpp\n"
           "// (tools/hint_table/make-hint-table.sh); do not edit. Each is a code as palette "
           "numbers,\n"
           "// depth first from the first row, for the positions with more than "
        << kTableAbove
        << " codes left.\n"
           "// Games by hints alone over all "
        << all.size() << " secrets: " << walk.rowsTotal << " rows;";
    for (const auto &[row, games] : walk.gamesByRow)
        out << ' ' << row << ':' << games;
    out << ".\n\n#include \"HintTable.h\"\n\nnamespace cromadix::hint\n{\n\n"
           "namespace\n{\n// clang-format off\nconst std::uint16_t codes[] = {";
    for (std::size_t i = 0; i < walk.kept.size(); ++i)
        out << (i % 12 == 0 ? "\n    " : " ") << walk.kept[i] << ',';
    out << "\n};\n// clang-format on\n} // namespace\n\nconst std::span<const std::uint16_t> "
           "kTable(codes);\n\n"
           "} // namespace cromadix::hint\n";

    std::ofstream file(argv[1], std::ios::binary);
    file << out.str();
    file.close();
    if (!file) {
        std::cerr << "make_hint_table: cannot write " << argv[1] << '\n';
        return 1;
    }
    std::printf("%zu positions kept; games by hints alone: %d rows\n", walk.kept.size(),
                walk.rowsTotal);
    return 0;
}
