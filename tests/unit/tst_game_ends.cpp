// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "GameObserver.h"
#include "Guesses.h"
#include "PegColour.h"

#include <QTest>

using namespace cromadix;
using cromadix::test::Game;
using cromadix::test::kWrongGuesses;
using cromadix::test::wrongRows;

namespace
{

// Every notice as "won 3 2000 hint": outcome, rows, elapsed milliseconds, hint mark.
struct RecordingObserver : GameObserver {
    void gameEnded(const GameEnd &end) override
    {
        // Indexed by the value of the outcome, so the order must match the enum's. A reordered
        // enum would put the wrong word into the notices, and a new value would need a name here.
        static const char *const names[] = {"won", "lost", "givenUp", "abandoned"};
        notices << QStringLiteral("%1 %2 %3 %4")
                       .arg(QLatin1String(names[int(end.outcome)]))
                       .arg(end.rows)
                       .arg(end.elapsedMs)
                       .arg(end.hintUsed ? "hint" : "-");
    }
    // One entry per call in order of arrival, so the size tells how many notices were sent.
    QStringList notices;
};

// A game whose notices are recorded; its secret is 8362 unless told otherwise.
struct ObservedGame : Game {
    // The codes are the secrets of successive games: a restart moves on to the next one.
    explicit ObservedGame(std::vector<const char *> codes = {"8362", "8362"})
        : Game(std::move(codes))
    {
        game.setObserver(&observer);
    }

    // Runs a script of steps: a code ("1234") is played after 1 s, "f1234" only fills the row,
    // "h2" puts palette colour 2 into the first hole, "P" asks for a hint, "C" presses
    // "Comprobar" after 1 s, "R" restarts, "G" gives up, "X" closes the window, "K" has the window
    // keep the game in play for the next start.
    void run(const QString &script)
    {
        // Empty parts are skipped, so an empty script does nothing and doubled spaces do no harm.
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("P"))
                QVERIFY(game.giveHint());
            else if (step == QLatin1String("C")) {
                // Time passes before the press, not after it. The game's time counts from the
                // first check, so a win in row 3 with one second per row is told as 2000 ms, and a
                // win in row 1 as 0.
                clock.advanceMs(1000);
                game.Button1Click();
            } else if (step == QLatin1String("R"))
                game.Button2Click();
            else if (step == QLatin1String("G"))
                game.giveUp();
            else if (step == QLatin1String("X"))
                game.FormClose();
            else if (step == QLatin1String("K"))
                game.setGameKept(true);
            else if (step.startsWith(QLatin1Char('f')))
                fillRow(step.mid(1).toLatin1().constData());
            else if (step.startsWith(QLatin1Char('h')))
                game.Shape5DragDrop(board.hole(game.tirada, 1),
                                    board.palettePeg(step.mid(1).toInt()));
            else
                play(step.toLatin1().constData());
        }
    }

    RecordingObserver observer;
};

} // namespace

// Covers the ways a game can end: won, lost, given up or left by a restart or by closing. Scripts
// run by ObservedGame bring the game to a state, after which the tests compare the board, the
// message boxes and the notices recorded by the observer. The common rule is that a game with at
// least one checked row, or one given up, is told once, and later presses add nothing.
class GameEndsTest : public QObject
{
    Q_OBJECT
private slots:
    void givingUpEndsTheGameAsTheLoss_data();
    void givingUpEndsTheGameAsTheLoss();
    void aPressAfterGivingUpRepeatsTheAnnouncement();
    void givingUpOnlyWhileAGameIsInPlay();
    void restartAfterGivingUpIsAFreshGame();
    void eachGameIsToldOnce_data();
    void eachGameIsToldOnce();
    void theNoticeFollowsTheClosedBox_data();
    void theNoticeFollowsTheClosedBox();
};

void GameEndsTest::givingUpEndsTheGameAsTheLoss_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("checkEnabled"); // as the row in play left it
    QTest::newRow("before any check") << "" << 1 << false;
    // The win left "Abrir carpeta de fotos" shown; the new game had not hidden it yet.
    QTest::newRow("before any check, after a win") << "8362 R" << 1 << false;
    QTest::newRow("row 4, one peg placed") << "5678 4321 2143 h1" << 4 << false;
    // Fills the last row without checking it, so the button is on when the player gives up.
    // kWrongGuesses counts from 0, hence kRows - 1 for row kRows.
    QTest::newRow("last row, full")
        << wrongRows(kRows - 1) + " f" + kWrongGuesses[kRows - 1] << kRows << true;
}

void GameEndsTest::givingUpEndsTheGameAsTheLoss()
{
    QFETCH(QString, script);
    QFETCH(int, row);
    QFETCH(bool, checkEnabled);
    ObservedGame g;
    // The name is set before the script runs, as the announcement must carry it.
    g.board.Edit1().setCaption(QStringLiteral("Ana"));
    g.run(script);
    QCOMPARE(g.game.tirada, row);
    g.clock.advanceMs(5000);
    if (row > 1)
        g.game.Timer1Timer();
    // Taken before giving up, to show that the label keeps its last time and is not refreshed at
    // the end.
    const QString clockText = g.board.Label3().caption();
    // Hole p is stored at p - 1, which the comparison further down uses.
    const std::vector<TColor> rowBefore{
        g.board.hole(row, 1).colour(), g.board.hole(row, 2).colour(), g.board.hole(row, 3).colour(),
        g.board.hole(row, 4).colour()};

    g.game.giveUp();
    const QString message = QStringLiteral("¡¡¡ LO SIENTO !!!\r\nAna\r\n\r\n¡¡¡ Te rendiste en el "
                                           "intento %1 !!!")
                                .arg(row);
    // The last message is the one that counts, since a script with a won game has already shown
    // another.
    QCOMPARE(g.board.messages.back(), message);
    QCOMPARE(g.board.Label2().caption(), message);
    QVERIFY(g.board.Label2().visible());
    QCOMPARE(g.board.Label2().colour(), clRed);
    QCOMPARE(g.secretRow(), QStringLiteral("8362"));
    QVERIFY(!g.clock.running());
    QCOMPARE(g.board.Label3().caption(), clockText);
    QVERIFY(g.game.gaveUp());
    QVERIFY(!g.game.inPlay());
    // Giving up ends the game without setting fin, so code asking only for fin would take it as
    // still running; inPlay() covers both.
    QVERIFY(!g.game.fin);
    // The board is frozen as after a loss: no peg of the row in play moves, nor into it.
    for (int p = 1; p <= 4; ++p)
        for (int i = 1; i <= kPaletteSize; ++i) {
            // Both directions are tried for each hole and colour: from the palette into the row,
            // and from the row back to the palette.
            QVERIFY(!g.game.Shape5DragOve(g.board.hole(row, p), g.board.palettePeg(i)));
            QVERIFY(!g.game.Shape49DragOver(g.board.palettePeg(i), g.board.hole(row, p)));
        }
    // Nothing else moves: the rows, the keys, the row in play and its button stay as they were.
    QCOMPARE(g.game.tirada, row);
    // The row given up stays visible but has no key, because it was never checked. At row 4, rows
    // 1 to 4 are shown and keys 1 to 3.
    for (int n = 1; n <= kRows; ++n) {
        QCOMPARE(g.board.row(n).visible(), n <= row);
        QCOMPARE(g.board.keyRow(n).visible(), n < row);
    }
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(g.board.hole(row, p).colour(), rowBefore[p - 1]);
    // The button keeps the state it had, enabled only for the script that filled the row.
    QCOMPARE(g.board.Button1().enabled(), checkEnabled);
    // What a loss shows: no name box, no photo button, no folder button.
    QVERIFY(!g.board.Edit1().visible());
    QVERIFY(!g.board.Button3().visible());
    QVERIFY(!g.board.Button4().visible());
}

void GameEndsTest::aPressAfterGivingUpRepeatsTheAnnouncement()
{
    ObservedGame g;
    g.run(QStringLiteral("5678 4321"));
    g.fillRow("2143");
    g.game.giveUp();
    // The press below matters only with the button enabled, which the full third row ensures.
    QVERIFY(g.board.Button1().enabled());
    g.clock.advanceMs(3000);
    g.game.Button1Click();
    // One box from giving up and one from the press, with the same text. The full row is not
    // checked by that press: the row number stays at 3 and its key stays hidden.
    QCOMPARE(g.board.messages.size(), std::size_t(2));
    QCOMPARE(g.board.messages[1], g.board.messages[0]);
    QCOMPARE(g.game.tirada, 3);
    QVERIFY(!g.board.keyRow(3).visible());
    QVERIFY(!g.board.row(4).visible());
    QVERIFY(!g.clock.running());
    // Two rows were checked, so the notice says 2 although row 3 was in play. The time is 0
    // despite the second between the checks, as only a win is told with its time.
    QCOMPARE(g.observer.notices, QStringList{QStringLiteral("givenUp 2 0 -")});
}

void GameEndsTest::givingUpOnlyWhileAGameIsInPlay()
{
    // One game won in row 2 and one lost, both already over when giveUp() is called.
    for (const QString &ended : {QStringLiteral("5678 8362"), wrongRows()}) {
        ObservedGame g;
        g.run(ended);
        const QString label = g.board.Label2().caption();
        const std::size_t messages = g.board.messages.size();
        g.game.giveUp();
        QCOMPARE(g.board.messages.size(), messages);
        QCOMPARE(g.board.Label2().caption(), label);
        QVERIFY(!g.game.gaveUp());
        // The single notice is that of the win or the loss.
        QCOMPARE(g.observer.notices.size(), 1);
    }
}

void GameEndsTest::restartAfterGivingUpIsAFreshGame()
{
    // Two different secrets, so that 1234 wins below only if the restart really took up the second
    // one.
    ObservedGame g({"8362", "1234"});
    // The first game uses a hint and is given up, which lets the checks show that neither mark
    // survives the restart.
    g.run(QStringLiteral("5678 P G R"));
    QVERIFY(!g.game.gaveUp());
    QVERIFY(!g.game.hintUsed());
    QVERIFY(g.game.inPlay());
    QCOMPARE(g.game.tirada, 1);
    QVERIFY(!g.board.Label2().visible());
    QCOMPARE(g.secretRow(), QStringLiteral("SSSS"));
    QVERIFY(g.paletteComplete());
    g.run(QStringLiteral("1234"));
    QVERIFY(g.game.fin);
    QCOMPARE(g.observer.notices,
             (QStringList{QStringLiteral("givenUp 1 0 hint"), QStringLiteral("won 1 0 -")}));
}

void GameEndsTest::eachGameIsToldOnce_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("notices");

    // The press, the restart and the closing after the win must add no second notice.
    QTest::newRow("won at row 3") << "5678 4321 8362 C R X" << QStringList{"won 3 2000 -"};
    QTest::newRow("won at row 1") << "8362 X" << QStringList{"won 1 0 -"};
    // Four checks one second apart: 3000 ms from the first to the last.
    QTest::newRow("won by hints") << "P C P C P C P C" << QStringList{"won 4 3000 hint"};
    QTest::newRow("lost, pressed again, restarted")
        << wrongRows() + " C C R" << QStringList{QStringLiteral("lost %1 0 -").arg(kRows)};
    QTest::newRow("given up, pressed, restarted, closed")
        << "5678 4321 G C R X" << QStringList{"givenUp 2 0 -"};
    // Giving up is told even with no row checked, unlike a restart or a closing.
    QTest::newRow("given up before any check") << "G R" << QStringList{"givenUp 0 0 -"};
    QTest::newRow("restart after two checked rows")
        << "5678 4321 R" << QStringList{"abandoned 2 0 -"};
    // A placed peg alone does not count as a game begun, so neither restart is told.
    QTest::newRow("restart with no row checked") << "h3 R R" << QStringList{};
    // The second closing finds the game already told.
    QTest::newRow("closed after one checked row, twice")
        << "5678 X X" << QStringList{"abandoned 1 0 -"};
    QTest::newRow("closed before any check") << "P X" << QStringList{};
    // A kept game is not told on closing. It goes on afterwards and is won in row 2, one second
    // after its first check.
    QTest::newRow("closed with the game kept, resumed and won")
        << "5678 K X 8362" << QStringList{"won 2 1000 -"};
    // Keeping the game protects it from the closing only; a restart still leaves it for good.
    QTest::newRow("kept, then restarted") << "5678 K R" << QStringList{"abandoned 1 0 -"};
    QTest::newRow("hint, then left") << "5678 P R" << QStringList{"abandoned 1 0 hint"};
    // The hint is checked as a row too, so the first game is told with 2 rows. The second starts
    // without the mark.
    QTest::newRow("the mark stays with its game")
        << "5678 P C R 8362" << QStringList{"abandoned 2 0 hint", "won 1 0 -"};
}

void GameEndsTest::eachGameIsToldOnce()
{
    QFETCH(QString, script);
    QFETCH(QStringList, notices);
    ObservedGame g;
    g.run(script);
    // Comparing the whole list catches a missing, an extra and a misplaced notice alike.
    QCOMPARE(g.observer.notices, notices);
}

void GameEndsTest::theNoticeFollowsTheClosedBox_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("win") << "5678 8362";
    QTest::newRow("loss") << wrongRows();
    QTest::newRow("giving up") << "5678 G";
}

void GameEndsTest::theNoticeFollowsTheClosedBox()
{
    QFETCH(QString, script);
    ObservedGame g;
    // Starts at -1 so that a box that never opened fails the test too, instead of passing as 0
    // notices.
    int noticesWhileOpen = -1;
    // Runs when the board shows a message and notes how many notices have arrived by then. Each
    // script shows a single box, so nothing overwrites the number.
    g.board.onMessage = [&](const QString &) { noticesWhileOpen = int(g.observer.notices.size()); };
    g.run(script);
    QCOMPARE(noticesWhileOpen, 0);
    // The notice is there once the script has returned, so it was only held back until the box
    // closed.
    QCOMPARE(g.observer.notices.size(), 1);
}

QTEST_APPLESS_MAIN(GameEndsTest)
#include "tst_game_ends.moc"
