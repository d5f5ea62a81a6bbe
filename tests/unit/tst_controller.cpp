// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockTable.h"
#include "GameFixture.h"
#include "Guesses.h"
#include "PegColour.h"

#include <QTest>

using namespace cromadix;
using cromadix::test::Game;
using cromadix::test::kWrongGuesses;

namespace
{

// Rows 1 to |shown| must be visible and the rest hidden, with |enabledRow| the one visible row
// that takes pegs. The enabled state of hidden rows is left open. A failed QCOMPARE returns from
// this helper alone: the test is marked as failed, yet its caller carries on.
void checkRows(Game &g, int shown, int enabledRow)
{
    for (int n = 1; n <= kRows; ++n) {
        QCOMPARE(g.board.row(n).visible(), n <= shown);
        if (n <= shown)
            QCOMPARE(g.board.row(n).enabled(), n == enabledRow);
    }
}

// Hidden key rows must be blank as well as hidden, so a restart that hides them but keeps the old
// colours fails here. What the visible ones hold is for the calling test to compare.
void checkKeyRows(Game &g, int shown)
{
    for (int n = 1; n <= kRows; ++n) {
        QCOMPARE(g.board.keyRow(n).visible(), n <= shown);
        if (n > shown)
            QCOMPARE(g.keys(n), QStringLiteral("----"));
    }
}

// The state before the first check, the same after opening and after a restart. Button4 is left
// out on purpose: a restart leaves it as it was, so each caller checks it for its own case.
void checkReady(Game &g)
{
    QCOMPARE(g.game.tirada, 1);
    QVERIFY(!g.game.inicioPartida);
    QVERIFY(!g.game.fin);
    checkRows(g, 1, 1);
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(g.board.hole(1, p).colour(), clSilver);
    checkKeyRows(g, 0);
    QCOMPARE(g.secretRow(), QStringLiteral("SSSS"));
    QVERIFY(g.paletteComplete());
    QVERIFY(!g.board.Button1().enabled());
    QVERIFY(g.board.Edit1().visible());
    QVERIFY(!g.board.Label2().visible());
    QCOMPARE(g.board.Label3().caption(), QString());
    QVERIFY(!g.clock.running());
    QVERIFY(!g.board.Button3().visible());
}

// The state after a check that did not end the game. Row |n| is open and empty while only n - 1
// key rows show, since a row's keys appear once it is scored: with n = 2, two rows and one key
// row.
void checkPlaying(Game &g, int n)
{
    QCOMPARE(g.game.tirada, n);
    QVERIFY(!g.game.inicioPartida);
    QVERIFY(!g.game.fin);
    checkRows(g, n, n);
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(g.board.hole(n, p).colour(), clSilver);
    checkKeyRows(g, n - 1);
    QCOMPARE(g.secretRow(), QStringLiteral("SSSS"));
    QVERIFY(g.paletteComplete());
    QVERIFY(!g.board.Button1().enabled());
    QVERIFY(!g.board.Edit1().visible());
    QVERIFY(!g.board.Label2().visible());
    QVERIFY(g.clock.running());
    QVERIFY(!g.board.Button3().visible());
    QVERIFY(!g.board.Button4().visible());
}

// A win opens no further row, so the count of key rows equals |n| here, not n - 1 as in play. Row
// |n| stays enabled; what stops another check is Button1 being disabled and |fin| being set.
void checkWon(Game &g, int n, const QString &code)
{
    QCOMPARE(g.game.tirada, n);
    QVERIFY(g.game.fin);
    checkRows(g, n, n);
    checkKeyRows(g, n);
    QCOMPARE(g.keys(n), QStringLiteral("GGGG"));
    QCOMPARE(g.secretRow(), code);
    QVERIFY(!g.board.Button1().enabled());
    QVERIFY(!g.board.Edit1().visible());
    QVERIFY(g.board.Label2().visible());
    QCOMPARE(g.board.Label2().colour(), clGreen);
    QVERIFY(!g.clock.running());
    QVERIFY(g.board.Button3().visible());
    QVERIFY(g.board.Button4().visible());
}

// A loss differs from a win in its flags: |inicioPartida| is set and |fin| is not. Button1 stays
// enabled, because pressing it again repeats the loss message. The secret is revealed in both
// endings.
void checkLost(Game &g, const QString &code)
{
    QCOMPARE(g.game.tirada, kRows);
    QVERIFY(g.game.inicioPartida);
    QVERIFY(!g.game.fin);
    checkRows(g, kRows, kRows);
    checkKeyRows(g, kRows);
    QCOMPARE(g.secretRow(), code);
    QVERIFY(g.board.Button1().enabled());
    QVERIFY(!g.board.Edit1().visible());
    QVERIFY(g.board.Label2().visible());
    QCOMPARE(g.board.Label2().colour(), clRed);
    QVERIFY(!g.clock.running());
    QVERIFY(!g.board.Button3().visible());
    QVERIFY(!g.board.Button4().visible());
}

} // namespace

// Drives the game controller through the in-memory board, as a player would, and compares what the
// board then shows. Each test builds its own Game, so nothing carries over between tests or data
// rows. A slot ending in _data fills the table for the slot of the same name, and its column names
// must match the QFETCH names there.
class ControllerTest : public QObject
{
    Q_OBJECT
private slots:
    void startsReadyWithRowOneOpen();
    void firstCheckScoresOpensRowTwoAndStartsTheClock();
    void clockRunsFromTheFirstCheckAndIsNeverReset();
    void scoresPaintKeysGreenFirstThenBlack_data();
    void scoresPaintKeysGreenFirstThenBlack();
    void holesAreReadByTagNotByPlace();
    void winsAtAnyRow_data();
    void winsAtAnyRow();
    void winMessageByteForByte_data();
    void winMessageByteForByte();
    void firstRowWinCountsFromThatCheck();
    void wonGameTakesNoFurtherCheck();
    void lossAtRowTwelveAndItsRepetition_data();
    void lossAtRowTwelveAndItsRepetition();
    void restartGivesAFreshGame_data();
    void restartGivesAFreshGame();
    void clockLabelFollowsTheStoredStart_data();
    void clockLabelFollowsTheStoredStart();
    void wallClockSetDuringAGameMovesNeitherClockNorDuration_data();
    void wallClockSetDuringAGameMovesNeitherClockNorDuration();
};

void ControllerTest::startsReadyWithRowOneOpen()
{
    // Building the Game already runs FormCreate and FormShow, so the ready state can be checked at
    // once.
    Game g;
    checkReady(g);
    QVERIFY(g.board.Button4().visible());
    QCOMPARE(g.game.combinacion, test::code("1234"));
    QCOMPARE(g.game.colores, kPalette);
    QVERIFY(g.board.messages.empty());
}

void ControllerTest::firstCheckScoresOpensRowTwoAndStartsTheClock()
{
    Game g;
    const TDateTime before = g.clock.Now();
    // With the secret 1234, the guess 5621 holds a 2 and a 1, both out of place, hence two blacks.
    // The 3 seconds pass before the check, so the start time must be that of the check and not of
    // the opening.
    g.play("5621", 3000);
    checkPlaying(g, 2);
    QCOMPARE(g.keys(1), QStringLiteral("NN--"));
    QCOMPARE(g.game.horaInicio, before + 3000.0 / kMsPerDay);
    // The first second after the first check the label is still empty.
    QCOMPARE(g.board.Label3().caption(), QString());
    // Moving the clock does not repaint the label by itself; the timer's handler has to be called
    // for that.
    g.clock.advanceMs(1000);
    g.game.Timer1Timer();
    QCOMPARE(g.board.Label3().caption(), QStringLiteral("0:00:01"));
}

void ControllerTest::clockRunsFromTheFirstCheckAndIsNeverReset()
{
    Game g;
    g.play("5678", 500);
    const TDateTime start = g.game.horaInicio;
    // Five more checks, 20 seconds apart, give 100 seconds since the first one, so the label reads
    // 0:01:40. The half second before the first check does not count. Six guesses in all leave row
    // 7 open.
    for (int n = 2; n <= 6; ++n) {
        g.play(kWrongGuesses[n - 1], 20'000);
        QCOMPARE(g.game.horaInicio, start);
        g.game.Timer1Timer();
    }
    QCOMPARE(g.board.Label3().caption(), QStringLiteral("0:01:40"));
    checkPlaying(g, 7);
}

void ControllerTest::scoresPaintKeysGreenFirstThenBlack_data()
{
    QTest::addColumn<QByteArray>("guess");
    QTest::addColumn<QString>("keys");
    // The secret is 1234 in every row. For 1356, the 1 is in place and the 3 is not, giving GN--;
    // for 1243, the 1 and 2 are in place and the last two are swapped, giving GGNN. Greens come
    // first, so a key's position does not tell which hole it scores.
    QTest::newRow("four black") << QByteArray("4321") << "NNNN";
    QTest::newRow("one green one black") << QByteArray("1356") << "GN--";
    QTest::newRow("nothing") << QByteArray("5678") << "----";
    QTest::newRow("two green two black") << QByteArray("1243") << "GGNN";
    QTest::newRow("three green") << QByteArray("1235") << "GGG-";
}

void ControllerTest::scoresPaintKeysGreenFirstThenBlack()
{
    QFETCH(QByteArray, guess);
    QFETCH(QString, keys);
    Game g;
    g.play(guess.constData());
    QCOMPARE(g.keys(1), keys);
}

void ControllerTest::holesAreReadByTagNotByPlace()
{
    Game g({"1234"}, true);
    // Confirms that the board really is reversed before anything is scored: the first child of row
    // 1 carries tag 14.
    QCOMPARE(g.board.row(1).child(0).tag(), 14);
    g.play("1356");
    QCOMPARE(g.keys(1), QStringLiteral("GN--"));
    // This guess tells the two readings apart: taken by place, the holes would read 4321 and score
    // four blacks instead of winning.
    g.play("1234");
    checkWon(g, 2, QStringLiteral("1234"));
}

void ControllerTest::winsAtAnyRow_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("row 1") << 1;
    QTest::newRow("row 5") << 5;
    QTest::newRow("the last row") << kRows;
}

void ControllerTest::winsAtAnyRow()
{
    QFETCH(int, row);
    Game g({"8362"});
    // Fills the rows before the winning one; for row 1 the loop does not run. No guess in the
    // table may equal the secret 8362, or the game would end early.
    for (int n = 1; n < row; ++n)
        g.play(kWrongGuesses[n - 1]);
    g.play("8362");
    checkWon(g, row, QStringLiteral("8362"));
    // Exactly one message in the whole game: wrong guesses before the last row show none.
    QCOMPARE(g.board.messages.size(), std::size_t(1));
    QVERIFY(g.board.messages[0].contains(QStringLiteral("Has necesitado %1 intentos").arg(row)));
    QVERIFY(!g.game.primeravez);
}

void ControllerTest::winMessageByteForByte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The name goes between these two pieces. An empty name adds nothing but the line ends on both
    // sides stay, so the message keeps a blank line there.
    const QString head = QStringLiteral("21/02/2013 18:02:15\r\n¡¡¡ ENHORABUENA !!!\r\n");
    const QString tail =
        QStringLiteral("\r\n¡¡¡ LO CONSEGUISTE !!!\r\n\r\nHas necesitado 5 intentos\r\n"
                       "Has tardado: \r\n0 horas, 2 min. y 7 seg.");
    QTest::newRow("with a name") << "Ana" << head + "Ana" + tail;
    QTest::newRow("empty name") << "" << head + tail;
    QTest::newRow("blanks kept") << "  Ana " << head + "  Ana " + tail;
}

void ControllerTest::winMessageByteForByte()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    Game g;
    // The name must be in place before the first check, after which the field is hidden.
    g.board.Edit1().setCaption(name);
    g.play("5678", 8000); // clock starts at 18:00:08
    g.play("4321", 30'000);
    g.play("2143", 30'000);
    g.play("3412", 30'000);
    // While the box is open the buttons of a win are not yet shown.
    bool buttonsWhileOpen = true;
    // Called while the message is being shown, the only moment when the order can be seen: the
    // label is already visible, the buttons are not. The flag starts as true so that the check
    // below also fails if this is never called.
    g.board.onMessage = [&](const QString &) {
        buttonsWhileOpen = g.board.Button3().visible() || g.board.Button4().visible();
        QCOMPARE(g.board.Label2().visible(), true);
    };
    g.play("1234", 37'000); // won at 18:02:15, 2 min 7 s after the start
    QVERIFY(!buttonsWhileOpen);
    QCOMPARE(g.board.Label2().caption(), message);
    QCOMPARE(g.board.messages.back(), message);
    QCOMPARE(g.board.Label3().caption(), QStringLiteral("0:02:07"));
    // The marks are the inverted ones (U+00A1) themselves, whatever the sources were read as.
    QCOMPARE(g.board.Label2().caption().count(QChar(0x00A1)), 6);
}

void ControllerTest::firstRowWinCountsFromThatCheck()
{
    Game g({"5678", "1234"});
    // A first game whose clock ran, so a stale start time would show.
    g.play("1234", 1000);
    g.play("5678", 60'000);
    // The restart draws the second scripted code, 1234. The hour that follows passes before any
    // check and must not count.
    g.game.Button2Click();
    g.clock.advanceMs(3'600'000);
    // The first check is also the winning one, so start and end are the same instant and the
    // duration is zero. A start time left from the first game would give 60 + 3600 + 9 seconds, or
    // 1:01:09.
    g.play("1234", 9000);
    checkWon(g, 1, QStringLiteral("1234"));
    QCOMPARE(g.board.Label3().caption(), QStringLiteral("0:00:00"));
    QVERIFY(g.board.messages.back().endsWith(
        QStringLiteral("Has necesitado 1 intentos\r\n"
                       "Has tardado: \r\n0 horas, 0 min. y 0 seg.")));
}

void ControllerTest::wonGameTakesNoFurtherCheck()
{
    Game g;
    g.play("1234");
    // Pressed by the program, whatever the button's state: nothing is scored again.
    const QString label = g.board.Label2().caption();
    g.clock.advanceMs(5000);
    // Calls the handler directly, since play() requires Button1 to be enabled and would fail here.
    g.game.Button1Click();
    QCOMPARE(g.board.messages.size(), std::size_t(1));
    QCOMPARE(g.board.Label2().caption(), label);
    QCOMPARE(g.game.tirada, 1);
    QVERIFY(!g.board.row(2).visible());
    QVERIFY(!g.clock.running());
    QVERIFY(g.board.Button3().visible());
}

void ControllerTest::lossAtRowTwelveAndItsRepetition_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // As in the win message, an empty name still leaves its line end, so the text has one more
    // blank line there.
    const QString tail = QStringLiteral("\r\n\r\n¡¡¡ Fallaste %1 intentos !!!").arg(kRows);
    QTest::newRow("with a name") << "Ana"
                                 << "¡¡¡ LO SIENTO !!!\r\nAna" + tail;
    QTest::newRow("empty name") << ""
                                << "¡¡¡ LO SIENTO !!!\r\n" + tail;
}

void ControllerTest::lossAtRowTwelveAndItsRepetition()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    Game g({"8362"});
    g.board.Edit1().setCaption(name);
    // The last row is the table's last guess, whatever the number of rows: it scores GN--.
    for (int n = 1; n < kRows; ++n)
        g.play(kWrongGuesses[n - 1]);
    // The loop above leaves just the last row to play. Against 8362 this guess must score one
    // green and one black, which the keys confirm below.
    g.play(kWrongGuesses[std::size(kWrongGuesses) - 1]);
    checkLost(g, QStringLiteral("8362"));
    QCOMPARE(g.board.messages, std::vector<QString>{message});
    QCOMPARE(g.keys(kRows), QStringLiteral("GN--"));
    const QString clockText = g.board.Label3().caption();

    // The 10 seconds would show in the label if the clock were still running after the loss. The
    // second press must add the same message again and change nothing else.
    g.clock.advanceMs(10'000);
    g.game.Button1Click();
    checkLost(g, QStringLiteral("8362"));
    QCOMPARE(g.board.messages, (std::vector<QString>{message, message}));
    QCOMPARE(g.board.Label3().caption(), clockText);
}

void ControllerTest::restartGivesAFreshGame_data()
{
    QTest::addColumn<int>("rowsPlayed");
    QTest::addColumn<bool>("win");
    // The last column turns the final guess into the winning one; the loss plays wrong guesses
    // through all the rows, and zero rows restarts an untouched game.
    QTest::newRow("in the middle of a game") << 4 << false;
    QTest::newRow("after a win") << 3 << true;
    QTest::newRow("after a loss") << kRows << false;
    QTest::newRow("before any check") << 0 << false;
}

void ControllerTest::restartGivesAFreshGame()
{
    QFETCH(int, rowsPlayed);
    QFETCH(bool, win);
    Game g({"1234", "5678"});
    g.board.Edit1().setCaption(QStringLiteral("Ana"));
    for (int n = 1; n <= rowsPlayed; ++n)
        g.play(win && n == rowsPlayed ? "1234" : kWrongGuesses[n - 1]);
    // Button4 is visible before the first check and after a win, hidden in play and after a loss.
    // Its state is kept here because the restart must leave it alone.
    const bool folderButton = g.board.Button4().visible();

    g.game.Button2Click();
    checkReady(g);
    QCOMPARE(g.board.Edit1().caption(), QStringLiteral("Ana"));
    QCOMPARE(g.board.Button4().visible(), folderButton);
    // The second scripted code proves that the restart draws again instead of keeping the old
    // secret.
    QCOMPARE(g.game.combinacion, test::code("5678"));

    // The next first check starts the clock from zero.
    g.play("1234", 4000);
    g.clock.advanceMs(2000);
    g.game.Timer1Timer();
    QCOMPARE(g.board.Label3().caption(), QStringLiteral("0:00:02"));
}

void ControllerTest::clockLabelFollowsTheStoredStart_data()
{
    test::addClockTable();
}

void ControllerTest::clockLabelFollowsTheStoredStart()
{
    // The first guess starts the clock, so |elapsedMs| counts from there. In the row of 25 h 0 min
    // 4 s, whole days drop out: 90004 - 86400 = 3604 seconds, shown as 1:00:04.
    QFETCH(long long, elapsedMs);
    QFETCH(QString, clock);
    QFETCH(QString, duration);
    Game g;
    g.play("5678");
    g.clock.advanceMs(elapsedMs);
    g.game.Timer1Timer();
    QCOMPARE(g.board.Label3().caption(), clock);
    // Wins with no time added, so the label and the duration in the message must agree with what
    // the timer just showed.
    g.play("1234", 0);
    QCOMPARE(g.board.Label3().caption(), clock);
    QVERIFY(g.board.messages.back().endsWith(duration));
}

void ControllerTest::wallClockSetDuringAGameMovesNeitherClockNorDuration_data()
{
    QTest::addColumn<long long>("setByMs");
    QTest::newRow("set back an hour (end of summer time)") << -3'600'000LL;
    QTest::newRow("set on an hour (start of summer time)") << 3'600'000LL;
    QTest::newRow("set back a day by hand") << -86'400'000LL;
    // A small step back leaves the difference in wall time positive, so it would give a wrong but
    // believable time: 2 - 3 + 3 = 2 seconds instead of 5.
    QTest::newRow("set back three seconds") << -3'000LL;
}

// The date-times stay the wall clock's: the win is dated by the clock as set.
void ControllerTest::wallClockSetDuringAGameMovesNeitherClockNorDuration()
{
    QFETCH(long long, setByMs);
    Game g;
    g.play("5678");
    g.clock.advanceMs(2000);
    // Shifts the wall clock without letting time pass. Only the 2 + 3 seconds advanced count for
    // the label, and 2 more for the win make 7.
    g.clock.set(g.clock.Now() + daysFromMs(setByMs));
    g.clock.advanceMs(3000);
    g.game.Timer1Timer();
    QCOMPARE(g.board.Label3().caption(), QStringLiteral("0:00:05"));
    g.play("1234", 2000);
    QCOMPARE(g.board.Label3().caption(), QStringLiteral("0:00:07"));
    QVERIFY(g.board.messages.back().endsWith(QStringLiteral("0 horas, 0 min. y 7 seg.")));
    // No time has passed since the win, so the current wall time is also the time of the win, the
    // shift included.
    QCOMPARE(g.game.hora, g.clock.Now());
    QVERIFY(g.board.messages.back().startsWith(
        DateTimeToStr(g.clock.Now(), test::spanishFormats()) + QStringLiteral("\r\n")));
}

// Runs without an application object; the board and the clock are in memory and the tests call the
// handlers themselves.
QTEST_APPLESS_MAIN(ControllerTest)
#include "tst_controller.moc"
