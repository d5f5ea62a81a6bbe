// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A won game played with the keyboard alone, real key presses on the X server: the digits put
// palette pegs into the row, Backspace takes the last one back, Return checks, and S shows and
// hides the colour symbols.
#include "Design.h"
#include "E2ETest.h"

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{

// A colour of the palette that is not in the code.
int notIn(const Code &code)
{
    for (int peg = 0; peg < 8; ++peg)
        if (std::find(code.begin(), code.end(), peg) == code.end())
            return peg;
    return -1;
}

} // namespace

class KeyboardTest : public E2ETest
{
    Q_OBJECT

public:
    KeyboardTest() : E2ETest(QStringLiteral("keyboard")) {}

private slots:
    void symbolsShowAndHideWithS();
    void wholeGameWonWithKeysAlone();
};

void KeyboardTest::symbolsShowAndHideWithS()
{
    E2E_REQUIRE(h.parkPointer() && h.focusMainWindow());
    E2E_REQUIRE(h.keys({QStringLiteral("s")}));
    // Every palette peg now carries a symbol about its centre.
    E2E_REQUIRE(h.waitFor(QStringLiteral("symbols shown"), [](const Snapshot &shot) {
        for (int i = 0; i < 8; ++i)
            if (shot.solid(paletteCentre(i), 6) == kPaletteColours[std::size_t(i)])
                return QStringLiteral("palette peg %1 shows no symbol").arg(i + 1);
        return QString();
    }));
    E2E_REQUIRE(h.keys({QStringLiteral("s")}));
    E2E_REQUIRE(h.waitFor(QStringLiteral("symbols hidden"), expectFullPalette));
}

void KeyboardTest::wholeGameWonWithKeysAlone()
{
    E2E_REQUIRE(h.parkPointer() && h.focusMainWindow());
    QList<Played> rows;
    Snapshot shot;
    Code guess{};
    int row = 0;
    do {
        QVERIFY2(++row <= kRows, "twelve rows were not enough for a player who follows the keys");
        if (row > 1)
            rows.append({guess, scoreShown(shot, row - 1)});
        const std::optional<Code> next = firstConsistent(rows);
        QVERIFY2(next, "the key rows shown contradict each other");
        guess = *next;
        if (row == 1) {
            // A slip put right: a wrong third colour, taken back with Backspace.
            const Code slip{guess[0], guess[1], notIn(guess), kEmpty};
            E2E_REQUIRE(h.keys({QString::number(slip[0] + 1), QString::number(slip[1] + 1),
                                QString::number(slip[2] + 1)}));
            E2E_REQUIRE(h.waitFor(QStringLiteral("a slip in row 1"),
                                  [&](const Snapshot &s) { return expectRow(s, 1, slip); }));
            E2E_REQUIRE(h.keys({QStringLiteral("BackSpace")}));
            E2E_REQUIRE(h.waitFor(QStringLiteral("the slip taken back"), [&](const Snapshot &s) {
                return expectRow(s, 1, {guess[0], guess[1], kEmpty, kEmpty});
            }));
            E2E_REQUIRE(h.keys({QString::number(guess[2] + 1), QString::number(guess[3] + 1)}));
            E2E_REQUIRE(h.waitForRow(row, guess));
        } else {
            E2E_REQUIRE(h.typeRow(row, guess));
        }
        E2E_REQUIRE(h.keys({QStringLiteral("Return")}) && h.waitForCheck(row, &shot));
    } while (shot.secret() == PegRow{kEmpty, kEmpty, kEmpty, kEmpty});

    const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
    E2E_REQUIRE(box);
    E2E_REQUIRE(!h.waitUntilDrawn(QStringLiteral("win box drawn"), box).isNull());
    E2E_REQUIRE(h.closeWithReturn(QStringLiteral("win box closed"), box));
    E2E_REQUIRE(h.waitForWonBoard(&shot));
    QCOMPARE(shot.keys(row), QStringLiteral("GGGG"));
    QCOMPARE(describe(shot.secret()), describe(guess));
    QCOMPARE(expectCheckButton(shot, false), QString());
}

QTEST_GUILESS_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
