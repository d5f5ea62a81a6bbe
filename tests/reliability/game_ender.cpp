// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one game to a win, keeping it and counting it as the window does, and kills itself at a
// named point between the writes of the kept game and the record; started again, it resumes
// what the last run left, or starts a new game, and plays that to a win. Says "resumed <rows>"
// or "new" on its output, then "won" once the win is counted and its file removed.
//
//   game_ender <folder> <point>
//   point: kept     the game's state kept, two rows checked, nothing counted
//          counted  the win in the record, its kept state not yet removed
//          removed  the kept state removed, before anything else
//          none     to the end

#include "GameFixture.h"
#include "GameKeeper.h"
#include "GameObserver.h"
#include "RecordStore.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

using namespace cromadix;

namespace
{

class Counting : public GameObserver
{
public:
    Counting(RecordStore &store, bool killAfter) : store_(store), killAfter_(killAfter) {}
    void gameEnded(const GameEnd &end) override
    {
        if (const auto message = store_.add(end))
            std::fprintf(stderr, "record: %s\n", qPrintable(*message));
        if (killAfter_)
            std::raise(SIGKILL);
    }

private:
    RecordStore &store_;
    bool killAfter_;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: game_ender <folder> <point>\n");
        return 64;
    }
    const QString point = args[2];
    RecordStore store(args[1]);
    if (const auto message = store.load())
        std::fprintf(stderr, "record: %s\n", qPrintable(*message));
    GameKeeper keeper(args[1]);
    const GameKeeper::Loaded loaded =
        keeper.load([&](const QString &gameId) { return store.counted(gameId); });
    if (loaded.message) {
        std::fprintf(stderr, "load: %s\n", qPrintable(*loaded.message));
        return 2;
    }

    test::Game g; // every game's code is 1234
    Counting counting(store, point == QLatin1String("counted"));
    g.game.setObserver(&counting);
    if (loaded.game) {
        g.game.restore(*loaded.game);
        std::printf("resumed %d\n", int(loaded.game->rows.size()));
    } else {
        std::printf("new\n");
    }
    std::fflush(stdout);
    // As TForm1::keepGame: a game whose end is not counted yet stays as it was.
    g.game.setChangeListener([&] {
        if (!g.game.inPlay() && !g.game.endTold())
            return;
        std::optional<GameSnapshot> now;
        if (g.game.inPlay() && !g.game.snapshot().fresh())
            now = g.game.snapshot();
        keeper.keep(now);
        keeper.flush();
        if (!now && point == QLatin1String("removed"))
            std::raise(SIGKILL);
    });

    if (!loaded.game) {
        g.play("5678");
        g.play("4321");
    }
    if (point == QLatin1String("kept"))
        std::raise(SIGKILL);
    g.play("1234");
    std::printf("%s\n", g.game.fin ? "won" : "not won");
    return g.game.fin ? 0 : 1;
}
