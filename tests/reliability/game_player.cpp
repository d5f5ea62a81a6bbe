// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays games for ever on the in-memory board at random, keeping each as the window does, and
// says on its output what it keeps: "state <n> <game as one line of JSON, or none>" before the
// n-th change is handed to the keeper, "kept <n>" once it is on the disk. For the kill test.
//
//   game_player <folder> <seed>

#include "GameController.h"
#include "GameKeeper.h"
#include "MemoryBoard.h"
#include "SavedGame.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstdio>
#include <random>

using namespace cromadix;

namespace
{

// A clock that moves on by a random step at each reading of the steady count.
class DriftingClock : public GameClock
{
public:
    explicit DriftingClock(std::mt19937 &rng) : rng_(rng) {}
    void start() override { running_ = true; }
    void stop() override { running_ = false; }
    bool running() const override { return running_; }
    TDateTime Now() const override { return EncodeDateTime(2026, 12, 17) + daysFromMs(ms_); }
    long long steadyMs() const override { return ms_ += rng_() % 3000; }

private:
    std::mt19937 &rng_;
    mutable long long ms_ = 0;
    bool running_ = false;
};

class SeededSource : public IndexSource
{
public:
    explicit SeededSource(std::mt19937 &rng) : rng_(rng) {}
    void Randomize() override {}
    int next(int n) override { return int(rng_() % unsigned(n)); }

private:
    std::mt19937 &rng_;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: game_player <folder> <seed>\n");
        return 64;
    }
    std::mt19937 rng(args[2].toUInt());
    MemoryBoard board;
    DriftingClock clock(rng);
    SeededSource random(rng);
    GameController game(board, clock, random, LocaleFormats{});
    GameKeeper keeper(args[1]);
    if (const GameKeeper::Loaded loaded = keeper.load(); loaded.message) {
        std::fprintf(stderr, "load: %s\n", qPrintable(*loaded.message));
        return 2;
    }
    game.FormCreate();
    game.FormShow();

    long long n = 0;
    const auto keep = [&] {
        std::optional<GameSnapshot> now;
        if (game.inPlay() && !game.snapshot().fresh())
            now = game.snapshot();
        const QByteArray line =
            now ? QJsonDocument::fromJson(encodeGame(*now)).toJson(QJsonDocument::Compact)
                : QByteArray("none");
        std::printf("state %lld %s\n", ++n, line.constData());
        std::fflush(stdout);
        keeper.keep(now);
        keeper.flush(); // a player is slower than the disk
        std::printf("kept %lld\n", n);
        std::fflush(stdout);
    };
    game.setChangeListener(keep);

    for (;;) {
        const unsigned move = rng() % 20;
        if (!game.inPlay())
            game.Button2Click();
        else if (board.Button1().enabled() && move < 6)
            game.Button1Click();
        else if (move < 14)
            game.placeColour(int(rng() % kPaletteSize) + 1);
        else if (move < 17)
            game.takeBackColour();
        else if (move < 18)
            game.giveHint();
        else {
            board.Edit1().setCaption(QStringLiteral("Jugador %1").arg(rng() % 100));
            keep();
        }
    }
}
