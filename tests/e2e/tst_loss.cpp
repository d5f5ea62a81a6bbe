// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A lost game: twelve rows that cannot be the code, the revealed code and the red result, and
// "Comprobar" left on, which shows the same box again and changes nothing else.
#include "Design.h"
#include "E2ETest.h"

#include <QThread>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

// Plays a single game to defeat through the harness and checks the screen after each step. Each
// guess goes into a list with the score read from its key row. That list decides which guess comes
// next, and once the code is revealed it is used to recompute every score. Pictures of the first
// box and of the finished window are kept as baselines for the second press of the check button,
// so the steps depend on their order.
class LossTest : public E2ETest
{
    Q_OBJECT

public:
    LossTest() : E2ETest(QStringLiteral("loss")) {}

private slots:
    void twelveWrongRowsLoseAndCheckingAgainOnlyRepeatsTheBox();
};

void LossTest::twelveWrongRowsLoseAndCheckingAgainOnlyRepeatsTheBox()
{
    const Code hidden{kEmpty, kEmpty, kEmpty, kEmpty};
    E2E_REQUIRE(h.click(kNameBox.center() - QPoint(30, 0)) && h.type(QStringLiteral("Eva")));
    // The title carries the typed name in brackets, so waiting for it shows that the typing has
    // arrived before the first row is played.
    QTRY_COMPARE_WITH_TIMEOUT(h.x().windowName(h.mainWindow()), QStringLiteral("Cromadix   [Eva]"),
                              10000);

    // Any first row will do; in the rare game where it is the code, start again.
    QList<Played> rows;
    Snapshot shot;
    // Ends once a first row that did not win is recorded. Game 0 tries 0, 1, 2, 3 and later games
    // 4, 5, 6, 7; a third win in a row brings game to 3 and fails the test.
    for (int game = 0; rows.isEmpty(); ++game) {
        QVERIFY2(game < 3, "the first row won three games running");
        const Code first = game == 0 ? Code{0, 1, 2, 3} : Code{4, 5, 6, 7};
        E2E_REQUIRE(h.playRow(1, first, &shot));
        // Four empty pegs in the secret mean the code is still covered, so this row did not win.
        if (shot.secret() == hidden) {
            QCOMPARE(expectWellOrderedKeys(shot, 1), QString());
            rows.append({first, scoreShown(shot, 1)});
            continue;
        }
        const qulonglong box = h.waitForMessageBox(QStringLiteral("won by chance"));
        E2E_REQUIRE(box && h.closeWithReturn(QStringLiteral("box closed"), box));
        E2E_REQUIRE(h.click(kRestartButton.center()) && h.parkPointer());
        E2E_REQUIRE(h.waitFor(QStringLiteral("restarted"), [](const Snapshot &s) {
            return s.rowShown(2) ? QStringLiteral("row 2 still shown") : expectOpenRow(s, 1);
        }));
    }

    // Every later row contradicts a key row already shown, so it cannot be the code.
    for (int row = 2; row <= kRows; ++row) {
        // The choice rests on the scores gathered so far, so each row's score must be stored
        // before the next pass.
        const std::optional<Code> guess = ruledOut(rows, row);
        QVERIFY(guess);
        E2E_REQUIRE(h.playRow(row, *guess, &shot));
        rows.append({*guess, {}});
        // The twelfth row is left out because it uncovers the code; its score stays blank until
        // the box is closed.
        if (row < kRows) {
            QCOMPARE(describe(shot.secret()), describe(hidden));
            QCOMPARE(expectWellOrderedKeys(shot, row), QString());
            rows.last().score = scoreShown(shot, row);
        }
    }
    QVERIFY2(shot.secret() != hidden, "the code is not shown after the twelfth row");

    const qulonglong box = h.waitForMessageBox(QStringLiteral("loss box"));
    E2E_REQUIRE(box);
    QCOMPARE(h.x().windowName(box), QStringLiteral("Cromadix"));
    const QRect boxArea = h.x().windowGeometry(box);
    const QImage firstBox = h.waitUntilDrawn(QStringLiteral("loss box drawn"), box);
    E2E_REQUIRE(!firstBox.isNull());
    E2E_REQUIRE(h.closeWithReturn(QStringLiteral("loss box closed"), box));

    // An empty string ends the wait; any other text says what is still missing.
    E2E_REQUIRE(h.waitFor(
        QStringLiteral("lost"),
        [&](const Snapshot &s) {
            return s.keyRowShown(kRows) && s.count(kResult, kRed) >= 20
                       ? QString()
                       : QStringLiteral("no red result text");
        },
        &shot));
    QCOMPARE(shot.count(kResult, kGreen), 0);
    QCOMPARE(expectWellOrderedKeys(shot, kRows), QString());
    rows.last().score = scoreShown(shot, kRows);
    const std::optional<Code> code = asCode(shot.secret());
    QVERIFY2(code, qPrintable(describe(shot.secret())));
    // The scores were read while the code was unknown; now each can be checked against it. Rows
    // count from 1 and the list from 0, so row 12 is rows[11].
    for (int r = 1; r <= kRows; ++r) {
        const Played &p = rows[r - 1];
        QCOMPARE(describe(shot.row(r)), describe(p.guess));
        QVERIFY2(p.score == scoreOf(*code, p.guess),
                 qPrintable(QStringLiteral("row %1 (%2) shows %3, but against %4 it scores %5")
                                .arg(r)
                                .arg(describe(p.guess), describe(p.score), describe(*code),
                                     describe(scoreOf(*code, p.guess)))));
    }
    QCOMPARE(expectCheckButton(shot, true), QString());
    // A clock still counting seconds would change within these 2.5 seconds.
    QThread::msleep(2500);
    const Snapshot later = h.lookAndKeep(QStringLiteral("clock still"));
    E2E_REQUIRE(!later.isNull());
    QCOMPARE(expectSameArea(shot, later, kClock, QStringLiteral("the stopped clock")), QString());

    // Checking again shows the same box and leaves the window as it was.
    E2E_REQUIRE(h.click(kCheckButton.center()) && h.parkPointer());
    const qulonglong again = h.waitForMessageBox(QStringLiteral("loss box again"));
    E2E_REQUIRE(again);
    QCOMPARE(h.x().windowName(again), QStringLiteral("Cromadix"));
    QCOMPARE(h.x().windowGeometry(again), boxArea);
    const QImage secondBox = h.waitUntilDrawn(QStringLiteral("loss box drawn again"), again);
    E2E_REQUIRE(!secondBox.isNull());
    QCOMPARE(firstDifference(firstBox, secondBox), QString());
    E2E_REQUIRE(h.closeWithReturn(QStringLiteral("loss box closed again"), again));
    // The whole client area is compared with the picture taken before the second click, clock
    // included.
    E2E_REQUIRE(h.waitFor(QStringLiteral("unchanged"), [&](const Snapshot &s) {
        return firstDifference(later.client(), s.client());
    }));
}

QTEST_GUILESS_MAIN(LossTest)
#include "tst_loss.moc"
