// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Around a game: starting again midway, the help window over a running clock, the donation
// link, and leaving with "Salir".
#include "Design.h"
#include "E2ETest.h"

#include <QThread>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{
// Where the help window shows its picture in its own coordinates.
constexpr QRect kHelpPicture{0, 0, 608, 628};
} // namespace

// The tests drive the game from outside through h and judge it by pictures of its window, its
// window titles, the pages it asks for and how its process ends. Those that need a game under way
// call startClock first, since the clock stays blank until a first check. The functions given to
// waitFor return an empty string when the picture is right, and otherwise the reason it is not.
class SessionTest : public E2ETest
{
    Q_OBJECT

    // Plays row 1 with a code that does not win, starting again in the rare game where it does;
    // the clock runs from then on.
    bool startClock(Snapshot *shot);

public:
    SessionTest() : E2ETest(QStringLiteral("session")) {}

private slots:
    void restartMidGameLeavesOnlyAnEmptyRowOneAndTheName();
    void helpShowsOverTheRunningClockAndClosesWithEnterEscapeOrCerrar_data();
    void helpShowsOverTheRunningClockAndClosesWithEnterEscapeOrCerrar();
    void donationPictureOpensThePaymentPage();
    void exitEndsTheProgramWithCodeZero_data();
    void exitEndsTheProgramWithCodeZero();
};

// On success *shot holds the board just after row 1 is checked, so a caller can read that row and
// its score from it. The result is false when a step fails or when both tries win.
bool SessionTest::startClock(Snapshot *shot)
{
    // The second code shares no colour with the first. It is played only when the first has won
    // and a new game had to be begun.
    for (const Code &first : {Code{0, 1, 2, 3}, Code{4, 5, 6, 7}}) {
        if (!h.playRow(1, first, shot))
            return false;
        // Four empties in the secret's place mean that it is still hidden and the game goes on. A
        // win uncovers it, and the code below then starts again.
        if (shot->secret() == Code{kEmpty, kEmpty, kEmpty, kEmpty})
            return true;
        // The win's box is closed before "Reiniciar" is clicked, and row 1 must be seen open again
        // before the next code is played into it.
        const qulonglong box = h.waitForMessageBox(QStringLiteral("won by chance"));
        if (!box || !h.closeWithReturn(QStringLiteral("box closed"), box) ||
            !h.click(kRestartButton.center()) || !h.parkPointer() ||
            !h.waitFor(QStringLiteral("restarted"),
                       [](const Snapshot &s) { return expectOpenRow(s, 1); }))
            return false;
    }
    GameHarness::fail(QStringLiteral("the first row won two games running"));
    return false;
}

// Three checked rows and a fourth begun give the restart something of each kind to clear: pegs,
// key rows, an unfinished row and a running clock. The name is typed before play because the name
// box is gone while a game is being played.
void SessionTest::restartMidGameLeavesOnlyAnEmptyRowOneAndTheName()
{
    E2E_REQUIRE(h.click(kNameBox.center() - QPoint(30, 0)) && h.type(QStringLiteral("Eva")));
    Snapshot shot;
    E2E_REQUIRE(startClock(&shot));
    QList<Played> rows{{shot.row(1), scoreShown(shot, 1)}};
    // Each code is chosen from the scores so far, so that a win does not end the game early: for
    // row 2 ruledOut gets one played row, for row 3 it gets two. If it finds no code, the test
    // stops before using it.
    for (int row = 2; row <= 3; ++row) {
        const std::optional<Code> wrong = ruledOut(rows, row);
        QVERIFY(wrong);
        E2E_REQUIRE(h.playRow(row, *wrong, &shot));
        rows.append({*wrong, scoreShown(shot, row)});
    }
    QVERIFY2(shot.plain(kNameBox), "the name box shows during play");
    QVERIFY2(!shot.plain(kClock), "the clock shows no time during play");
    // One peg in the first hole leaves row 4 unfinished: colour 0 and three empties, not yet
    // checked when the restart comes.
    E2E_REQUIRE(h.drag(paletteCentre(0), holeCentre(4, 1)) && h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("row 4 begun"), [](const Snapshot &s) {
        return expectRow(s, 4, {0, kEmpty, kEmpty, kEmpty});
    }));

    E2E_REQUIRE(h.click(kRestartButton.center()) && h.parkPointer());
    E2E_REQUIRE(h.waitFor(
        QStringLiteral("restarted"),
        [](const Snapshot &s) -> QString {
            // Row 1 is left out because it stays on the board. The key rows below are looked at
            // from 1, since an unchecked row 1 has none either.
            for (int n = 2; n <= kRows; ++n)
                if (s.rowShown(n))
                    return QStringLiteral("row %1 still shown").arg(n);
            for (int n = 1; n <= kRows; ++n)
                if (s.keyRowShown(n))
                    return QStringLiteral("key row %1 still shown").arg(n);
            return expectOpenRow(s, 1);
        },
        &shot));
    // shot now holds the picture that passed the wait, so these checks all look at the same
    // moment.
    QCOMPARE(expectFullPalette(shot), QString());
    QCOMPARE(expectCheckButton(shot, false), QString());
    QCOMPARE(describe(shot.secret()), describe(Code{kEmpty, kEmpty, kEmpty, kEmpty}));
    QVERIFY2(shot.plain(kClock), "the clock still shows a time");
    QVERIFY2(!shot.plain(kNameBox), "the name box did not come back");
    QCOMPARE(h.x().windowName(h.mainWindow()), QStringLiteral("Cromadix   [Eva]"));

    // The clock waits for the first check of the new game.
    QThread::msleep(1500);
    const Snapshot later = h.lookAndKeep(QStringLiteral("clock waits"));
    QVERIFY2(later.plain(kClock), "the clock runs before the first check");
    // A blank clock could also be one that has stopped for good, so a first check in the new game
    // must set it going again.
    E2E_REQUIRE(startClock(&shot));
    E2E_REQUIRE(h.waitFor(
        QStringLiteral("clock started again"),
        [](const Snapshot &s) {
            return s.plain(kClock) ? QStringLiteral("the clock shows no time after the first check")
                                   : QString();
        },
        nullptr, 5000));
}

void SessionTest::helpShowsOverTheRunningClockAndClosesWithEnterEscapeOrCerrar_data()
{
    QTest::addColumn<QString>("closeWith"); // a key, or empty for "Cerrar"
    QTest::newRow("Enter") << QStringLiteral("Return");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    // The empty string sends the test to the button; the other two rows hold key names for h.key.
    QTest::newRow("Cerrar") << QString();
}

void SessionTest::helpShowsOverTheRunningClockAndClosesWithEnterEscapeOrCerrar()
{
    QFETCH(QString, closeWith);
    Snapshot shot;
    E2E_REQUIRE(startClock(&shot));
    // The clock is pictured now because the help is about to cover it. The picture taken after
    // closing must differ from this one.
    const Snapshot before = h.lookAndKeep(QStringLiteral("clock before help"));
    E2E_REQUIRE(!before.isNull());

    E2E_REQUIRE(h.click(kHelpButton.center()));
    const qulonglong help =
        h.waitForWindow(QStringLiteral("help shown"), QStringLiteral("^Ayuda Cromadix$"));
    E2E_REQUIRE(help);
    QCOMPARE(h.x().windowGeometry(help), kScreenHelp);
    const QImage picture = h.waitUntilDrawn(QStringLiteral("help drawn"), help);
    E2E_REQUIRE(!picture.isNull());
    // One pixel near the bottom left corner gives the background colour, and pixels of another
    // colour count as drawn. The area is 608 x 628, or 381824 pixels, so more than 38182 must
    // differ: a blank window fails, yet the picture need not match a stored one.
    const QRgb background = picture.pixel(5, picture.height() - 5);
    int drawn = 0;
    for (int y = kHelpPicture.top(); y <= kHelpPicture.bottom(); ++y)
        for (int x = kHelpPicture.left(); x <= kHelpPicture.right(); ++x)
            drawn += picture.pixel(x, y) != background;
    QVERIFY2(drawn > kHelpPicture.width() * kHelpPicture.height() / 10,
             qPrintable(QStringLiteral("the help picture is nearly blank (%1 pixels)").arg(drawn)));

    // The clock goes on under the help for a while.
    QThread::msleep(2500);
    // The help must still be open after the wait, and as a single window.
    QCOMPARE(h.x().visibleWindows(QStringLiteral("^Ayuda Cromadix$")), QList<qulonglong>{help});
    // h.click takes points in the main window's terms, but this button lies in another window. Its
    // place there plus that window's corner gives a screen point, and taking off kClientOrigin
    // turns it into a point of the main window.
    if (closeWith.isEmpty())
        E2E_REQUIRE(h.click(kScreenHelp.topLeft() + kHelpCloseButton.center() - kClientOrigin) &&
                    h.parkPointer());
    else
        E2E_REQUIRE(h.key(closeWith));
    E2E_REQUIRE(h.waitForWindowGone(QStringLiteral("help closed"), help));

    // The help window covers the clock; once it is gone the clock has moved on and still runs.
    Snapshot after;
    E2E_REQUIRE(h.waitFor(
        QStringLiteral("clock moved on"),
        [&](const Snapshot &s) {
            // An empty answer from expectSameArea means that the clock looks the same, so the
            // sense is turned round here: sameness is the fault and a difference ends the wait.
            return expectSameArea(before, s, kClock, QStringLiteral("clock")).isEmpty()
                       ? QStringLiteral("the clock shows the time it showed before the help")
                       : QString();
        },
        &after, 5000));
    // A single change could come from a clock that moved under the help and then stopped. This
    // wait compares with after, taken once the help was gone, so the clock must be running now to
    // pass.
    E2E_REQUIRE(h.waitFor(
        QStringLiteral("clock runs"),
        [&](const Snapshot &s) {
            return expectSameArea(after, s, kClock, QStringLiteral("clock")).isEmpty()
                       ? QStringLiteral("the clock stands still after the help")
                       : QString();
        },
        nullptr, 5000));
}

void SessionTest::donationPictureOpensThePaymentPage()
{
    E2E_REQUIRE(h.click(kDonationPicture.center()) && h.parkPointer());
    h.lookAndKeep(QStringLiteral("donation picture clicked"));
    // The whole list is compared, so one click has to give one request, with exactly this address.
    QTRY_COMPARE_WITH_TIMEOUT(h.openRequests(),
                              QStringList{QStringLiteral(CROMADIX_E2E_DONATION_URL)}, 10000);
}

void SessionTest::exitEndsTheProgramWithCodeZero_data()
{
    QTest::addColumn<bool>("midGame");
    QTest::newRow("at start") << false;
    QTest::newRow("with the clock running") << true;
}

void SessionTest::exitEndsTheProgramWithCodeZero()
{
    QFETCH(bool, midGame);
    Snapshot shot;
    if (midGame)
        E2E_REQUIRE(startClock(&shot));
    h.lookAndKeep(QStringLiteral("before leaving"));
    E2E_REQUIRE(h.click(kExitButton.center()));
    // The end is awaited first because the exit status and code mean something only once the
    // process is over. NormalExit rules out a crash, after which the code would tell nothing.
    QVERIFY2(h.process().waitForFinished(10000), "the game still runs 10 s after \"Salir\"");
    QCOMPARE(h.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(h.process().exitCode(), 0);
}

// This main sets up a QCoreApplication, which is enough because the game runs as a process of its
// own and the test shows no window.
QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
