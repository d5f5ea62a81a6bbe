// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping the game in play costs the window's thread: the start-up read with no game left
// and with one, and the hand-off after each change (taking the board's state, writing it as
// JSON, passing it to the writing thread); the write itself, synced, for information: it runs
// on a thread of its own.

#include "BenchSupport.h"
#include "GameController.h"
#include "GameKeeper.h"
#include "MemoryBoard.h"
#include "SafeFile.h"
#include "SavedGame.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace cromadix;
using namespace cromadix::bench;

namespace
{

double elapsedMs(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void report(const QString &what, const std::vector<double> &times, double goalMs,
            const QString &goal)
{
    const Summary s = summarize(times);
    std::fprintf(stderr, "%-50s n=%zu median=%.4f p99=%.4f max=%.4f\n", qPrintable(what), s.count,
                 s.median, s.p99, s.max);
    printRow({QStringLiteral("Keeping the game (n=%1)").arg(s.count), what, ms(s.median),
              msSpread(s), ms(s.p99), QString(), QString(), goal,
              goalMs <= 0      ? QStringLiteral("information")
              : s.p99 < goalMs ? QStringLiteral("met")
                               : QStringLiteral("MISSED")});
}

// A game two rows in with two pegs in the third, as a player leaves one.
struct HalfPlayed {
    HalfPlayed() : random({}), game(board, clock, random, LocaleFormats{})
    {
        game.FormCreate();
        game.FormShow();
        for (const char *row : {"5678", "4312"}) {
            for (int p = 1; p <= kCodeLength; ++p)
                game.Shape5DragDrop(board.hole(game.tirada, p), board.palettePeg(row[p - 1] - '0'));
            game.Button1Click();
        }
        game.Shape5DragDrop(board.hole(3, 1), board.palettePeg(1));
    }
    MemoryBoard board;
    ManualClock clock;
    ScriptedIndexSource random;
    GameController game;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    args.addOption({QStringLiteral("iterations"), QStringLiteral("Repetitions of each figure."),
                    QStringLiteral("n"), QStringLiteral("1000")});
    args.process(app);
    const int iterations = args.value(QStringLiteral("iterations")).toInt();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));

    std::vector<double> none, resumed, handOff, write;
    for (int i = 0; i < iterations; ++i) {
        GameKeeper keeper(folder);
        QElapsedTimer t;
        t.start();
        const GameKeeper::Loaded loaded = keeper.load();
        none.push_back(elapsedMs(t));
        if (loaded.game || loaded.message)
            qFatal("a game was found where none was left");
    }

    HalfPlayed g;
    {
        GameKeeper keeper(folder);
        keeper.load();
        keeper.keep(g.game.snapshot());
    }
    for (int i = 0; i < iterations; ++i) {
        HalfPlayed next; // the window's own start, outside the figure
        QElapsedTimer t;
        t.start();
        GameKeeper keeper(folder);
        const GameKeeper::Loaded loaded = keeper.load();
        if (!loaded.game)
            qFatal("the game left was not found");
        next.game.restore(*loaded.game);
        resumed.push_back(elapsedMs(t));
    }

    {
        GameKeeper keeper(folder);
        keeper.load();
        for (int i = 0; i < iterations; ++i) {
            // A peg moved between two holes of the row in play, as a drop does.
            g.game.Shape5DragDrop(g.board.hole(3, 1 + (i + 1) % kCodeLength),
                                  g.board.hole(3, 1 + i % kCodeLength));
            QElapsedTimer t;
            t.start();
            std::optional<GameSnapshot> now;
            if (g.game.inPlay()) {
                GameSnapshot s = g.game.snapshot();
                if (!s.fresh())
                    now = std::move(s);
            }
            keeper.keep(now);
            handOff.push_back(elapsedMs(t));
            keeper.flush(); // each change its own write, as at a player's pace
        }
    }
    const QByteArray bytes = encodeGame(g.game.snapshot());
    for (int i = 0; i < std::min(iterations, 200); ++i) {
        QElapsedTimer t;
        t.start();
        if (!writeAtomically(QDir(folder).filePath(QStringLiteral("bench.json")), bytes).isEmpty())
            qFatal("the write failed");
        write.push_back(elapsedMs(t));
    }

    report(QStringLiteral("Start-up read, no game left"), none, 1.0, QStringLiteral("< 1 ms"));
    report(QStringLiteral("Start-up read and restore of a game left"), resumed, 1.0,
           QStringLiteral("< 1 ms"));
    report(QStringLiteral("After a change: state taken and handed to the writer"), handOff, 1.0,
           QStringLiteral("p99 < 1 ms"));
    report(QStringLiteral("The write itself, synced (the writer's thread)"), write, 0,
           QStringLiteral("—"));
    return 0;
}
