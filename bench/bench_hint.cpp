// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How quickly a hint is found: every hint of games played by hints alone, over all 1,680
// secrets, timed alone and through the controller on the in-memory board (the rows read
// from the board, the colours dropped into the row); and hints after a player's own rows, which
// the hint's table does not hold: one to three random rows, then hints to the end.

#include "BenchSupport.h"
#include "GameController.h"
#include "Hint.h"
#include "MemoryBoard.h"
#include "PegColour.h"
#include "Rules.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <map>
#include <random>

using namespace cromadix;
using namespace cromadix::bench;

namespace
{

// The most a hint may take on this machine, judged on the processor time of the thread: on a
// shared machine the wall clock's maximum is the longest wait for a core, whatever the work.
constexpr double kGoalMs = 5;

struct Samples {
    std::vector<double> wall, cpu;
    void add(Clock::time_point from, double cpuFrom)
    {
        wall.push_back(msBetween(from, Clock::now()));
        cpu.push_back(threadCpuMs() - cpuFrom);
    }
};

void report(const QString &section, const QString &what, const Samples &s, bool judged)
{
    const Summary sum = summarize(s.wall);
    const Summary cpu = summarize(s.cpu);
    std::fprintf(
        stderr, "%-40s n=%zu min=%.4f median=%.4f p99=%.4f max=%.4f cpu p99=%.4f max=%.4f\n",
        qPrintable(what), sum.count, sum.min, sum.median, sum.p99, sum.max, cpu.p99, cpu.max);
    printRow({section, what, ms(sum.median), msSpread(sum),
              QStringLiteral("%1 / max %2").arg(ms(sum.p99), ms(sum.max)),
              QStringLiteral("on the processor: median %1, p99 %2, max %3")
                  .arg(ms(cpu.median), ms(cpu.p99), ms(cpu.max)),
              QString(), judged ? QStringLiteral("max ≤ 5 ms on the processor") : QString(),
              !judged              ? QStringLiteral("(information)")
              : cpu.max <= kGoalMs ? QStringLiteral("met")
                                   : QStringLiteral("MISSED")});
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    args.addOption({QStringLiteral("rounds"), QStringLiteral("Sweeps over all secrets."),
                    QStringLiteral("n"), QStringLiteral("3")});
    args.process(app);
    const int rounds = std::max(1, args.value(QStringLiteral("rounds")).toInt());
    const auto &codes = distinctCodes();

    // The solver alone.
    Samples all;
    std::map<int, Samples> byRow; // 1, 2, 3, and 4 for every later row
    std::map<int, int> gamesByRows;
    int rowsTotal = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const PaletteCode &secretCode : codes) {
            const Code secret = toColours(kPalette, secretCode);
            std::vector<ScoredRow> rows;
            for (int row = 1; row <= kRows; ++row) {
                const double cpu = threadCpuMs();
                const auto t = Clock::now();
                const std::optional<Code> hint = bestHint(kPalette, rows);
                all.add(t, cpu);
                byRow[std::min(row, 4)].add(t, cpu);
                if (!hint)
                    qFatal("no hint at row %d", row);
                const Score score = scoreGuess(secret, *hint);
                if (score.exact == kCodeLength) {
                    if (round == 0) {
                        ++gamesByRows[row];
                        rowsTotal += row;
                    }
                    break;
                }
                rows.push_back({*hint, score});
            }
        }
    }
    const QString section = QStringLiteral("Hint (fewest rows on average; games by hints alone "
                                           "over all 1,680 secrets, ×%1)")
                                .arg(rounds);
    report(section, QStringLiteral("every hint of the hint's own games (bestHint)"), all, true);
    report(section, QStringLiteral("hint for row 1 (nothing scored)"), byRow[1], false);
    report(section, QStringLiteral("hint for row 2"), byRow[2], false);
    report(section, QStringLiteral("hint for row 3"), byRow[3], false);
    report(section, QStringLiteral("hints for rows 4 and later"), byRow[4], false);

    // After a player's own rows: positions the table does not hold, searched or ruled.
    Samples player;
    std::mt19937 rng(26);
    const int playerGames = 2000 * rounds;
    for (int game = 0; game < playerGames; ++game) {
        const Code secret = toColours(kPalette, codes[rng() % codes.size()]);
        std::vector<ScoredRow> rows;
        const int own = 1 + int(rng() % 3);
        for (int r = 0; r < own; ++r) {
            const Code guess = toColours(kPalette, codes[rng() % codes.size()]);
            rows.push_back({guess, scoreGuess(secret, guess)});
        }
        while (rows.back().score.exact != kCodeLength) {
            const double cpu = threadCpuMs();
            const auto t = Clock::now();
            const std::optional<Code> hint = bestHint(kPalette, rows);
            player.add(t, cpu);
            if (!hint)
                qFatal("no hint after %zu rows", rows.size());
            rows.push_back({*hint, scoreGuess(secret, *hint)});
        }
    }
    report(section,
           QStringLiteral("every hint after 1 to 3 random rows (%1 games)").arg(playerGames),
           player, true);

    // Through the controller: "Pista" reads the board and drops the colours.
    Samples pista;
    for (const PaletteCode &secretCode : codes) {
        MemoryBoard board;
        ManualClock clock;
        ScriptedIndexSource random(picksDrawing(kPalette, toColours(kPalette, secretCode)));
        GameController game(board, clock, random, LocaleFormats{});
        game.FormCreate();
        game.FormShow();
        while (game.inPlay()) {
            const double cpu = threadCpuMs();
            const auto t = Clock::now();
            game.giveHint();
            pista.add(t, cpu);
            game.Button1Click();
        }
    }
    report(section, QStringLiteral("\"Pista\" on the in-memory board (hint + drops)"), pista, true);

    QStringList spread;
    for (const auto &[rows, games] : gamesByRows)
        spread << QStringLiteral("%1: %2").arg(rows).arg(games);
    const double average = double(rowsTotal) / double(codes.size());
    std::fprintf(stderr, "rows to win by hints alone: %s; average %.3f\n",
                 qPrintable(spread.join(QStringLiteral(", "))), average);
    printRow(
        {section, QStringLiteral("rows to win by hints alone (games by rows)"),
         QStringLiteral("%1 average").arg(average, 0, 'f', 3), QString(),
         QStringLiteral("max %1").arg(gamesByRows.rbegin()->first),
         spread.join(QStringLiteral(", ")), QString(), QStringLiteral("≤ 12 rows"),
         gamesByRows.rbegin()->first <= kRows ? QStringLiteral("met") : QStringLiteral("MISSED")});
    return 0;
}
