// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include <QTest>

using namespace cromadix;
using cromadix::test::Game;

namespace
{

// The palette, a blank, the row in play: "12S45678 3SSS".
QString board(Game &g)
{
    // S stands for an empty place, so "12S45678 3SSS" reads as colour 3 gone from palette slot 3
    // and lying in the first hole. A single string lets one comparison check both where a colour
    // went and what it left behind.
    QString out;
    for (int i = 1; i <= kPaletteSize; ++i)
        out += test::pegLetter(g.board.palettePeg(i).colour());
    out += QLatin1Char(' ');
    for (int p = 1; p <= kCodeLength; ++p)
        out += test::pegLetter(g.board.hole(g.game.tirada, p).colour());
    return out;
}

// Mouse drops ("p3>h1") as the mouse makes them.
void dropAll(Game &g, const QStringList &drops)
{
    for (const QString &step : drops) {
        // "p3>h1" gives the source p3 and the target h1. dragOver is asked with the target first
        // and must accept before drop is called, the order a mouse drag follows, so a step that
        // the game would refuse fails by name.
        const QStringList st = step.split(QLatin1Char('>'));
        MemoryControl &s = g.peg(st[0]), &t = g.peg(st[1]);
        QVERIFY2(g.dragOver(t, s), qPrintable(step));
        g.drop(t, s);
    }
}

// Keys as the player types them: digits 1..8, B for Backspace, C for "Comprobar" (pressed only
// while it is enabled, as Return does).
void type(Game &g, const char *keys)
{
    // The results of the calls are dropped here. A test that needs to know whether a key was
    // accepted has to make that last call itself.
    for (const char *k = keys; *k; ++k) {
        if (*k == 'B')
            g.game.takeBackColour();
        else if (*k == 'C') {
            if (g.board.Button1().enabled())
                g.game.Button1Click();
        } else
            g.game.placeColour(*k - '0');
    }
}

} // namespace

// The tests drive the game through the calls behind the keys and read the result from the board,
// so the keyboard and the mouse are held to the same rules and the same state.
class KeyboardPlayTest : public QObject
{
    Q_OBJECT
private slots:
    void keysMoveColoursAsDropsWould_data();
    void keysMoveColoursAsDropsWould();
    void keysKeepTheCheckButtonTrue();
    void wholeGameWonWithKeysAlone();
    void wholeGameLostWithKeysAlone();
};

void KeyboardPlayTest::keysMoveColoursAsDropsWould_data()
{
    QTest::addColumn<QStringList>("drops"); // mouse drops made first
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<bool>("moved"); // by the last key
    QTest::addColumn<QString>("after");

    const QStringList none;
    QTest::newRow("digit into the first hole")
        << none << QByteArray("3") << true << "12S45678 3SSS";
    QTest::newRow("digits fill left to right")
        << none << QByteArray("3518") << true << "S2S4S67S 3518";
    // The drops leave "12S4S678 3S5S". Key 2 goes into hole 2, the gap between the coloured ones,
    // and not after the last one.
    QTest::newRow("leftmost empty hole, past coloured ones")
        << QStringList{"p3>h1", "p5>h3"} << QByteArray("2") << true << "1SS4S678 325S";
    QTest::newRow("empty palette slot refused")
        << QStringList{"p3>h1"} << QByteArray("3") << false << "12S45678 3SSS";
    QTest::newRow("full row refuses a colour")
        << none << QByteArray("12345") << false << "SSSS5678 1234";
    QTest::newRow("keys beyond the palette refused")
        << none << QByteArray("9") << false << "12345678 SSSS";
    // Hole 3 holds the rightmost colour, 5, and slot 5 is still free, so it goes home and only
    // colour 3 stays in the row.
    QTest::newRow("backspace takes the rightmost colour home")
        << QStringList{"p3>h1", "p5>h3"} << QByteArray("B") << true << "12S45678 3SSS";
    QTest::newRow("backspace twice empties the row")
        << QStringList{"p3>h1", "p5>h3"} << QByteArray("BB") << true << "12345678 SSSS";
    QTest::newRow("backspace on an empty row refused")
        << none << QByteArray("B") << false << "12345678 SSSS";
    // Blue went back to red's slot by mouse; red then finds its own slot taken.
    QTest::newRow("backspace into the leftmost free slot when its own is taken")
        << QStringList{"p3>h1", "p1>h2", "h1>p1"} << QByteArray("B") << true << "32145678 SSSS";
    // Slot 1 holds colour 3 after the drops and hole 1 is empty again. Key 1 names the slot and
    // not the colour, so 3 lands in hole 1 and slots 1 and 3 are left empty.
    QTest::newRow("a digit takes what its slot holds")
        << QStringList{"p3>h1", "p1>h2", "h1>p1"} << QByteArray("1") << true << "S2S45678 31SS";
}

void KeyboardPlayTest::keysMoveColoursAsDropsWould()
{
    QFETCH(QStringList, drops);
    QFETCH(QByteArray, keys);
    QFETCH(bool, moved);
    QFETCH(QString, after);

    Game g;
    dropAll(g, drops);
    // All keys but the last only set the scene. The last is called directly so that its return
    // value can be checked: in "12345" the first four fill the row and 5 must return false.
    type(g, keys.chopped(1).constData());
    const char last = keys.back();
    QCOMPARE(last == 'B' ? g.game.takeBackColour() : g.game.placeColour(last - '0'), moved);
    QCOMPARE(board(g), after);
}

void KeyboardPlayTest::keysKeepTheCheckButtonTrue()
{
    Game g;
    type(g, "123");
    QVERIFY(!g.board.Button1().enabled());
    type(g, "4");
    QVERIFY(g.board.Button1().enabled());
    type(g, "B");
    QVERIFY(!g.board.Button1().enabled());
    // Return does nothing while the button is disabled: still row 1.
    type(g, "C");
    QCOMPARE(g.game.tirada, 1);
}

void KeyboardPlayTest::wholeGameWonWithKeysAlone()
{
    Game g({"2468"});
    type(g, "1357C");
    // The secret's four colours, each in a wrong hole, give four N. Row 1 shared no colour with
    // it.
    type(g, "8642C");
    QCOMPARE(g.keys(2), QStringLiteral("NNNN"));
    // A mistake put right with Backspace before the check.
    type(g, "24B68BB468C");
    // A win leaves tirada on the winning row, the number the message gives.
    QCOMPARE(g.game.tirada, 3);
    QVERIFY(g.game.fin);
    QCOMPARE(g.keys(3), QStringLiteral("GGGG"));
    QCOMPARE(g.secretRow(), QStringLiteral("2468"));
    QCOMPARE(g.board.messages.size(), std::size_t(1));
    QVERIFY(g.board.messages[0].contains(QStringLiteral("Has necesitado 3 intentos")));
}

void KeyboardPlayTest::wholeGameLostWithKeysAlone()
{
    Game g({"1234"});
    // 5678 shares no colour with 1234, so no row can win. The same four colours must be back in
    // the palette for each new row, or the row would not fill and C would be ignored.
    for (int n = 1; n <= kRows; ++n)
        type(g, "5678C");
    // The last check must not move tirada past the final row.
    QCOMPARE(g.game.tirada, kRows);
    QVERIFY(g.game.inicioPartida);
    QCOMPARE(g.secretRow(), QStringLiteral("1234"));
    QCOMPARE(g.board.messages.size(), std::size_t(1));
    QVERIFY(g.board.messages[0].contains(QStringLiteral("Fallaste %1 intentos").arg(kRows)));
}

// The .moc include has to follow, because a class with Q_OBJECT is defined in this source file
// itself.
QTEST_APPLESS_MAIN(KeyboardPlayTest)
#include "tst_keyboard_play.moc"
