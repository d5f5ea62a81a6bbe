// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "PegColour.h"

#include <QTest>

#include <random>

using namespace cromadix;
using cromadix::test::Game;

namespace
{

// Pegs as palette numbers, S for an empty one.
QString colours(Game &g, const QString &names)
{
    QString out;
    // The letters follow the order of the names, one per peg.
    for (const QString &n : names.split(QLatin1Char(' ')))
        out += test::pegLetter(g.peg(n).colour());
    return out;
}

// The first eight letters are the palette slots and the last four the holes. "12S456783SSS" means
// that slot 3 is empty and hole 1 holds colour 3.
const QString kAll = QStringLiteral("p1 p2 p3 p4 p5 p6 p7 p8 h1 h2 h3 h4");

} // namespace

// Tests dragging at the level of its two calls: dragOver() says whether a target takes a source,
// and drop() then exchanges their colours. Each test, and each table row, builds its own Game, so
// no board carries over. The position is compared as a string of twelve letters made by colours().
class DraggingTest : public QObject
{
    Q_OBJECT
private slots:
    void acceptanceAndExchange_data();
    void acceptanceAndExchange();
    void randomDropsKeepEveryColourOnceAndTheButtonTrue();
    void dragCursorIsThePaletteIndexOfTheColour();
    void restoringPutsEveryColourBackInItsSlot();
    void finishedGameTakesNoDropUntilRestart_data();
    void finishedGameTakesNoDropUntilRestart();
};

// The rows spell out the rule. A palette colour goes to an empty hole; a hole's colour goes to an
// empty palette slot or to any other hole, trading places if that one is coloured. Dropping a peg
// on itself is accepted, except for an empty hole.
void DraggingTest::acceptanceAndExchange_data()
{
    QTest::addColumn<QStringList>("setup"); // drops made first, as "source>target"
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after"); // the twelve pegs after an accepted drop, as kAll

    const QStringList oneMoved{QStringLiteral("p3>h1")}; // palette 3 empty, hole 1 blue
    const QStringList twoMoved{QStringLiteral("p3>h1"), QStringLiteral("p5>h2")};

    QTest::newRow("palette onto itself") << QStringList() << "p2"
                                         << "p2" << true << "12345678SSSS";
    // An empty palette slot accepts itself, unlike the empty hole in the last row of this table.
    QTest::newRow("empty palette slot onto itself") << oneMoved << "p3"
                                                    << "p3" << true << "12S456783SSS";
    QTest::newRow("palette onto other palette") << QStringList() << "p2"
                                                << "p4" << false << "";
    QTest::newRow("palette onto empty palette slot") << oneMoved << "p2"
                                                     << "p3" << false << "";
    QTest::newRow("palette onto empty hole") << QStringList() << "p2"
                                             << "h3" << true << "1S345678SS2S";
    QTest::newRow("palette onto coloured hole") << oneMoved << "p2"
                                                << "h1" << false << "";
    QTest::newRow("empty slot onto empty hole") << oneMoved << "p3"
                                                << "h2" << false << "";
    QTest::newRow("hole onto empty palette slot") << oneMoved << "h1"
                                                  << "p3" << true << "12345678SSSS";
    // A colour is not tied to its own slot: blue from hole 1 lands in slot 5, which went empty
    // when its colour moved to hole 2.
    QTest::newRow("hole into another empty slot") << twoMoved << "h1"
                                                  << "p5" << true << "12S43678S5SS";
    QTest::newRow("hole onto coloured palette peg") << oneMoved << "h1"
                                                    << "p4" << false << "";
    QTest::newRow("empty hole onto empty slot") << oneMoved << "h2"
                                                << "p3" << false << "";
    QTest::newRow("hole onto empty hole") << oneMoved << "h1"
                                          << "h4" << true << "12S45678SSS3";
    // Hole 1 held 3 and hole 2 held 5; afterwards they read 53, and the palette is untouched.
    QTest::newRow("holes trade colours") << twoMoved << "h1"
                                         << "h2" << true << "12S4S67853SS";
    QTest::newRow("hole onto itself") << oneMoved << "h1"
                                      << "h1" << true << "12S456783SSS";
    QTest::newRow("empty hole onto coloured hole") << oneMoved << "h2"
                                                   << "h1" << false << "";
    QTest::newRow("empty hole onto empty hole") << oneMoved << "h2"
                                                << "h3" << false << "";
    QTest::newRow("empty hole onto itself") << oneMoved << "h2"
                                            << "h2" << false << "";
}

void DraggingTest::acceptanceAndExchange()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, accepted);
    QFETCH(QString, after);

    Game g;
    for (const QString &step : setup) {
        const QStringList st = step.split(QLatin1Char('>'));
        // The text names the source first, but dragOver() and drop() take the target first.
        MemoryControl &s = g.peg(st[0]), &t = g.peg(st[1]);
        // A refused setup step would leave the row starting from the wrong board, so it fails
        // here.
        QVERIFY(g.dragOver(t, s));
        g.drop(t, s);
    }
    MemoryControl &s = g.peg(source), &t = g.peg(target);
    QCOMPARE(g.dragOver(t, s), accepted);
    if (!accepted)
        return; // never dropped: the window drops only what its drag-over accepts
    // Source and target can be the same peg, in which case the exchange must leave its colour as
    // it was.
    g.drop(t, s);
    QCOMPARE(colours(g, kAll), after);
}

void DraggingTest::randomDropsKeepEveryColourOnceAndTheButtonTrue()
{
    Game g;
    // The fixed seed repeats the same moves on each run. The plain remainder is used below because
    // std::mt19937 gives the same numbers everywhere, while the standard distributions may differ
    // between libraries.
    std::mt19937 rng(7);
    const QStringList names = kAll.split(QLatin1Char(' '));
    int accepted = 0;
    for (int step = 0; step < 20'000; ++step) {
        MemoryControl &s = g.peg(names[int(rng() % 12)]);
        MemoryControl &t = g.peg(names[int(rng() % 12)]);
        if (!g.dragOver(t, s))
            continue;
        // Counts the drops that were really made, for the check after the loop.
        ++accepted;
        g.drop(t, s);

        // Checked after each single drop, so a failure points at the move that broke the rule and
        // not at some later one.
        const QString now = colours(g, kAll);
        for (QChar c = u'1'; c <= u'8'; c = QChar(c.unicode() + 1))
            QCOMPARE(now.count(c), 1);
        // Twelve pegs less eight colours leaves four empty ones, wherever they are.
        QCOMPARE(now.count(QLatin1Char('S')), 4);
        // The button must be enabled exactly when the four holes, the last four letters, are all
        // filled.
        QCOMPARE(g.board.Button1().enabled(), !now.right(4).contains(QLatin1Char('S')));
    }
    // Guards against an empty success: if dragOver() refused nearly everything, the checks in the
    // loop would hardly run.
    QVERIFY(accepted > 2000);
}

void DraggingTest::dragCursorIsThePaletteIndexOfTheColour()
{
    Game g;
    // Cursor numbers start at 1 while kPalette starts at 0. This leaves 0 free for a colour
    // outside the palette.
    for (int i = 1; i <= kPaletteSize; ++i)
        QCOMPARE(g.game.dragCursorFor(kPalette[std::size_t(i - 1)]), i);
    QCOMPARE(g.game.dragCursorFor(clSilver), 0);
    QCOMPARE(g.game.dragCursorFor(clGreen), 0);
}

void DraggingTest::restoringPutsEveryColourBackInItsSlot()
{
    Game g;
    // Blue and red go back into each other's slots.
    for (const char *step : {"p3>h1", "p1>h2", "h1>p1", "h2>p3"}) {
        const QStringList st = QString::fromLatin1(step).split(QLatin1Char('>'));
        MemoryControl &s = g.peg(st[0]), &t = g.peg(st[1]);
        QVERIFY(g.dragOver(t, s));
        g.drop(t, s);
    }
    // Step by step: 12S456783SSS, S2S4567831SS, 32S45678S1SS, 32145678SSSS. The palette is full
    // again but in the wrong order, so a restore that only filled empty slots would not be enough.
    QCOMPARE(colours(g, kAll), QStringLiteral("32145678SSSS"));
    g.game.RestaurarColores();
    QCOMPARE(colours(g, kAll), QStringLiteral("12345678SSSS"));
}

// The two slots defined after this line still run, since moc works from their declarations in the
// class.
QTEST_APPLESS_MAIN(DraggingTest)
#include "tst_dragging.moc"

void DraggingTest::finishedGameTakesNoDropUntilRestart_data()
{
    QTest::addColumn<QStringList>("guesses"); // against the code 1234
    QTest::addColumn<QString>("lastRow");     // the row in play at the end, as kAll

    // The two literals join into one string: colours 1 to 4 have left the palette and stand in the
    // holes.
    QTest::newRow("won at row 1") << QStringList{"1234"}
                                  << "SSSS5678"
                                     "1234";
    QTest::newRow("won at row 3") << QStringList{"5678", "8765", "1234"}
                                  << "SSSS5678"
                                     "1234";
    QStringList losing;
    // Odd rows get 5678 and even ones 2143, which has the right colours, all out of place. The
    // last row is 2143 only while kRows is even, and the expected row below relies on that.
    for (int n = 1; n <= kRows; ++n)
        losing << (n % 2 ? "5678" : "2143");
    QTest::newRow("lost at row 12") << losing
                                    << "SSSS5678"
                                       "2143";
}

void DraggingTest::finishedGameTakesNoDropUntilRestart()
{
    QFETCH(QStringList, guesses);
    QFETCH(QString, lastRow);

    Game g;
    for (const QString &guess : guesses)
        g.play(qPrintable(guess));
    QVERIFY(g.game.PartidaTerminada());
    // Remembered instead of fixed, because the test asks only that refused drags leave the button
    // alone.
    const bool checkWasOn = g.board.Button1().enabled();
    QCOMPARE(colours(g, kAll), lastRow);

    // Not a peg of the last row moves, nor into it: every pair is refused, the emptied palette
    // slots included.
    const QStringList names = kAll.split(QLatin1Char(' '));
    // All 144 pairs are tried, each peg onto itself included, which during play is mostly
    // accepted.
    for (const QString &s : names)
        for (const QString &t : names)
            QVERIFY2(!g.dragOver(g.peg(t), g.peg(s)), qPrintable(s + ">" + t));
    QCOMPARE(g.board.Button1().enabled(), checkWasOn);

    g.game.Button2Click();
    QVERIFY(!g.game.PartidaTerminada());
    // The same kind of drag is taken again after the restart, so the refusal belonged to the
    // finished game.
    QVERIFY(g.dragOver(g.peg("h1"), g.peg("p1")));
}
