// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameController.h"
#include "MemoryBoard.h"
#include "RandomIndexSource.h"
#include "RandomPlay.h"
#include "Resident.h"

#include <QTest>

using namespace cromadix;
using namespace cromadix::test;

namespace
{

// The in-memory board as a player's board; messages are taken as the game shows them.
class MemoryPlay final : public PlayedBoard
{
public:
    // The controller is built over the board, clock and random source held here, so the same seed
    // gives the game the same random source again.
    explicit MemoryPlay(std::uint32_t seed)
        : random_(seed), game_(board_, clock_, random_, LocaleFormats{})
    {
        // Hooked up before FormCreate and FormShow, so that a message shown during start-up is
        // collected too.
        board_.onMessage = [this](const QString &text) { shown_ << text; };
        game_.FormCreate();
        game_.FormShow();
    }

    const GameController &game() override { return game_; }
    BoardControl &rows() override { return board_.Panel1(); }
    BoardControl &palette() override { return board_.Panel14(); }
    BoardControl &secret() override { return board_.Panel15(); }
    BoardControl &keyRows() override { return board_.Panel16(); }
    bool checkEnabled() override { return board_.Button1().enabled(); }
    bool clockRunning() override { return clock_.running(); }
    QString name() override { return board_.Edit1().caption(); }

    void drag(BoardControl &source, BoardControl &target) override
    {
        // Time moves only by hand: 700 ms for a drag, refused or not, and 1500 ms for a check, so
        // long games need no real waiting.
        clock_.advanceMs(700);
        // The window asks the drag-over rule of the place under the pointer before dropping.
        if (isPaletteTag(target.tag())) {
            // A drop follows only when the rule accepts it; a refused drag ends here without
            // calling the drop handler.
            if (game_.Shape49DragOver(target, source))
                game_.Shape49DragDrop(target, source);
        } else if (game_.Shape5DragOve(target, source)) {
            game_.Shape5DragDrop(target, source);
        }
    }
    void check() override
    {
        clock_.advanceMs(1500);
        game_.Button1Click();
    }
    void restart() override
    {
        game_.Button2Click();
        board_.messages.clear(); // kept by the board only for tests that read it
    }
    // Hands over the collected messages and leaves the list empty, so each message is returned
    // once.
    QStringList takeMessages() override { return std::exchange(shown_, {}); }

    MemoryBoard &board() { return board_; }

private:
    // Members are built in this order: game_ must stay below the board, clock and random source
    // its constructor is given.
    MemoryBoard board_;
    ManualClock clock_;
    RandomIndexSource random_;
    GameController game_;
    QStringList shown_;
};

// Unset, non-decimal or out-of-range text gives the fallback; "0" is a valid seed and is used as
// it is.
std::uint32_t seedFromEnvironment(std::uint32_t fallback)
{
    bool ok = false;
    const uint seed = qEnvironmentVariable("CROMADIX_SOAK_SEED").toUInt(&ok);
    return ok ? seed : fallback;
}

} // namespace

class SoakBoardTest : public QObject
{
    Q_OBJECT
private slots:
    void tenThousandRandomGamesKeepEveryRule();
};

void SoakBoardTest::tenThousandRandomGamesKeepEveryRule()
{
    // The shares checked at the end scale with this: 10,000 games need more than 2,000 wins, 1,000
    // losses and 1,000 restarts.
    constexpr long kGames = 10'000;
    const std::uint32_t seed = seedFromEnvironment(20130221);
    qInfo("seed %u (set CROMADIX_SOAK_SEED to replay another run)", seed);

    // One seed starts both the player's choices and the game's own random source, so a single
    // number replays the run.
    std::mt19937 rng(seed);
    MemoryPlay play(seed);
    RandomPlayer player(play, rng);
    const QStringList names = {QString(), QStringLiteral("Ana"), QStringLiteral("José Ñoño"),
                               QStringLiteral("  \t"), QStringLiteral("a/b\\c")};
    player.onGameStart = [&] {
        play.board().Edit1().setCaption(names[player.pick(int(names.size()))]);
        return QString();
    };

    // The first game settles whatever is allocated once.
    QVERIFY2(player.playGame().isEmpty(), "warm-up game");
    const long startKiB = residentKiB();
    while (player.stats.games < kGames) {
        const QString failure = player.playGame();
        // Stops at the first broken rule; the seed is already printed by then.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    const long endKiB = residentKiB();

    const PlayStats &s = player.stats;
    qInfo("games %ld: %ld won, %ld lost, %ld restarted midway; %ld checks, %ld drags (%ld refused)",
          s.games, s.wins, s.losses, s.restarts, s.checks, s.drags, s.refused);
    qInfo("resident memory: %ld KiB after the warm-up game, %ld KiB at the end (bound +%ld KiB)",
          startKiB, endKiB, kGrowthBoundKiB);
    // Every kind of ending must have come up many times, or the run proves little.
    QVERIFY(s.wins > kGames / 5 && s.losses > kGames / 10 && s.restarts > kGames / 10);
    // Skipped only here, after the games and the endings have been checked, so those checks still
    // count under the sanitizer.
    if (kUnderAddressSanitizer)
        QSKIP("resident memory is not comparable under AddressSanitizer; leaks are its to find");
    QVERIFY(startKiB > 0);
    // Memory that shrank gives a negative difference and passes.
    QVERIFY2(endKiB - startKiB <= kGrowthBoundKiB,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(endKiB - startKiB)));
}

QTEST_GUILESS_MAIN(SoakBoardTest)
#include "tst_soak_board.moc"
