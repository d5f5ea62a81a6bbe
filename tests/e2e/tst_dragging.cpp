// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging pegs with the real pointer: what each kind of drop does, what is refused, and what
// "Comprobar" makes of a row.
#include "Design.h"
#include "E2ETest.h"

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{

constexpr int E = kEmpty;
using Slots = std::array<int, 8>;

// The box a peg's circle is drawn in, around its centre.
QRect pegBox(QPoint centre)
{
    return QRect(centre - QPoint(17, 18), QSize(35, 37));
}

// The row and the palette as expected, and "Comprobar" enabled exactly when the row is full.
Expectation board(int row, PegRow pegs, Slots palette)
{
    return [=](const Snapshot &shot) {
        QString d = expectRow(shot, row, pegs);
        if (d.isEmpty())
            d = expectPalette(shot, palette);
        if (d.isEmpty())
            d = expectCheckButton(shot, std::find(pegs.begin(), pegs.end(), E) == pegs.end());
        return d;
    };
}

// Nothing changed between the two screenshots but the pegs a later, accepted drag moved and
// the areas named, which show what that drag or the clock changed.
QString unchangedBut(const Snapshot &before, const Snapshot &after, const QList<QPoint> &moved,
                     QList<QRect> ignored = {})
{
    for (QPoint centre : moved)
        ignored << pegBox(centre);
    const QString d = firstDifference(before.client(), after.client(), ignored);
    return d.isEmpty() ? d : QStringLiteral("a refused drop changed the window: ") + d;
}

} // namespace

class DraggingTest : public E2ETest
{
    Q_OBJECT

public:
    DraggingTest() : E2ETest(QStringLiteral("dragging")) {}

private slots:
    void dropsFollowTheRulesAndRefusedOnesChangeNothing();
    void checkedRowIsLockedAndItsKeysAddUpWithTheOtherColours();
};

void DraggingTest::dropsFollowTheRulesAndRefusedOnesChangeNothing()
{
    Snapshot before, after;
    // A palette peg into an empty hole moves its colour there.
    E2E_REQUIRE(h.drag(paletteCentre(0), holeCentre(1, 1)) && h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("red into hole 1"),
                          board(1, {0, E, E, E}, {E, 1, 2, 3, 4, 5, 6, 7}), &before));

    // Refused: a palette peg onto a coloured hole, and onto an empty palette slot. The blue
    // peg dropped next shows when the refused drops have been handled.
    E2E_REQUIRE(h.drags({{paletteCentre(1), holeCentre(1, 1)},
                         {paletteCentre(1), paletteCentre(0)},
                         {paletteCentre(2), holeCentre(1, 2)}}) &&
                h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("palette drops refused, blue into hole 2"),
                          board(1, {0, 2, E, E}, {E, 1, E, 3, 4, 5, 6, 7}), &after));
    QCOMPARE(unchangedBut(before, after, {holeCentre(1, 2), paletteCentre(2)}), QString());

    // "Comprobar" turns on with the fourth colour, not before.
    E2E_REQUIRE(h.drag(paletteCentre(3), holeCentre(1, 3)) && h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("fuchsia into hole 3"),
                          board(1, {0, 2, 3, E}, {E, 1, E, E, 4, 5, 6, 7})));
    E2E_REQUIRE(h.drag(paletteCentre(4), holeCentre(1, 4)) && h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("yellow into hole 4"),
                          board(1, {0, 2, 3, 4}, {E, 1, E, E, E, 5, 6, 7})));

    // Two coloured holes trade colours.
    E2E_REQUIRE(h.drag(holeCentre(1, 1), holeCentre(1, 4)) && h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("holes 1 and 4 traded"),
                          board(1, {4, 2, 3, 0}, {E, 1, E, E, E, 5, 6, 7})));

    // A hole's colour goes back only into an empty palette slot, which need not be its own.
    E2E_REQUIRE(
        h.drags({{holeCentre(1, 4), paletteCentre(5)}, {holeCentre(1, 4), paletteCentre(2)}}) &&
        h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("red refused by orange, taken by the blue slot"),
                          board(1, {4, 2, 3, E}, {E, 1, 0, E, E, 5, 6, 7})));

    // A hole's colour moves into an empty hole.
    E2E_REQUIRE(h.drag(holeCentre(1, 1), holeCentre(1, 4)) && h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("yellow moved to hole 4"),
                          board(1, {E, 2, 3, 4}, {E, 1, 0, E, E, 5, 6, 7}), &before));

    // Refused: a click on a coloured hole (a drop on itself), a drop on no peg, a drop on the
    // secret row. Then brown into hole 1.
    E2E_REQUIRE(h.click(holeCentre(1, 2)));
    E2E_REQUIRE(h.drags({{holeCentre(1, 2), kLabel1.center()},
                         {holeCentre(1, 3), secretCentre(1)},
                         {paletteCentre(6), holeCentre(1, 1)}}) &&
                h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("hole drops refused, brown into hole 1"),
                          board(1, {6, 2, 3, 4}, {E, 1, 0, E, E, 5, E, 7}), &after));
    QCOMPARE(unchangedBut(before, after, {holeCentre(1, 1), paletteCentre(6)}, {kCheckButton}),
             QString());
}

void DraggingTest::checkedRowIsLockedAndItsKeysAddUpWithTheOtherColours()
{
    Snapshot shot;
    E2E_REQUIRE(h.playRow(1, {0, 1, 2, 3}, &shot));
    QCOMPARE(expectWellOrderedKeys(shot, 1), QString());
    const Score first = scoreShown(shot, 1);
    if (first.exact == 4) {
        const qulonglong box = h.waitForMessageBox(QStringLiteral("won at once"));
        E2E_REQUIRE(box && h.closeWithReturn(QStringLiteral("box closed"), box));
        QSKIP("the first row happened to be the code (1 chance in 1680); nothing left to drag");
    }
    QCOMPARE(expectRow(shot, 1, {0, 1, 2, 3}), QString());
    QCOMPARE(expectFullPalette(shot), QString());
    QCOMPARE(expectCheckButton(shot, false), QString());

    // The checked row gives nothing away, key pegs are no source, the secret row takes no
    // drop; the yellow peg dropped last shows when all that has been handled.
    const Snapshot before = shot;
    E2E_REQUIRE(h.drags({{holeCentre(1, 1), holeCentre(2, 1)},
                         {keyCentre(1, 1), holeCentre(2, 1)},
                         {paletteCentre(5), secretCentre(2)},
                         {paletteCentre(4), holeCentre(2, 2)}}) &&
                h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("row 1 locked, yellow into row 2"),
                          board(2, {E, 4, E, E}, {0, 1, 2, 3, E, 5, 6, 7}), &shot));
    QCOMPARE(expectRow(shot, 1, {0, 1, 2, 3}), QString());
    QCOMPARE(unchangedBut(before, shot, {holeCentre(2, 2), paletteCentre(4)}, {kClock}), QString());

    // The other four colours: together the two rows hold every colour of the code once.
    E2E_REQUIRE(h.drags({{paletteCentre(5), holeCentre(2, 1)},
                         {paletteCentre(6), holeCentre(2, 3)},
                         {paletteCentre(7), holeCentre(2, 4)}}) &&
                h.parkPointer());
    E2E_REQUIRE(
        h.waitFor(QStringLiteral("row 2 full"), board(2, {5, 4, 6, 7}, {0, 1, 2, 3, E, E, E, E})));
    E2E_REQUIRE(h.click(kCheckButton.center()) && h.parkPointer());
    E2E_REQUIRE(h.waitFor(
        QStringLiteral("row 2 checked"),
        [](const Snapshot &s) {
            return s.keyRowShown(2) ? QString() : QStringLiteral("key row 2 not shown");
        },
        &shot));
    QCOMPARE(expectWellOrderedKeys(shot, 2), QString());
    QCOMPARE(describe(scoreShown(shot, 1)), describe(first));
    const Score second = scoreShown(shot, 2);
    QVERIFY2(first.exact + first.near + second.exact + second.near == 4,
             qPrintable(QStringLiteral("row 1 scored %1 and row 2 %2: the code's four colours "
                                       "must show exactly once between them")
                            .arg(describe(first), describe(second))));
    if (second.exact == 4) {
        const qulonglong box = h.waitForMessageBox(QStringLiteral("won with row 2"));
        E2E_REQUIRE(box && h.closeWithReturn(QStringLiteral("box closed"), box));
    }
}

QTEST_GUILESS_MAIN(DraggingTest)
#include "tst_dragging.moc"
