// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer and the keys in one game, on a real X server with or without a window manager
// (CROMADIX_E2E_MANAGER=openbox): a click on a button never leaves a later Return to restart
// the game, and a window that another program destroys ends the game as "Salir" would.
#include "Design.h"
#include "E2ETest.h"
#include "PlayerData.h"
#include "SavedGame.h"

#include <QElapsedTimer>
#include <QThread>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{

E2EScreen screenOfThisRun()
{
    E2EScreen screen;
    if (qEnvironmentVariable("CROMADIX_E2E_MANAGER") == QLatin1String("openbox"))
        screen.manager = GameHarness::WindowManager::Openbox;
    return screen;
}

const PegRow hidden{kEmpty, kEmpty, kEmpty, kEmpty};

} // namespace

class FocusTest : public E2ETest
{
    Q_OBJECT

public:
    FocusTest() : E2ETest(QStringLiteral("focus"), screenOfThisRun()) {}

protected:
    // Every run within a test keeps its data in the same place, as a player's runs do.
    bool launchGame() override
    {
        data_.renew();
        return h.launch(data_.launch());
    }

private slots:
    void returnAfterAClickOnComprobarKeepsTheGame();
    void returnAfterTheWinBoxKeepsTheWonBoard();
    void aWindowDestroyedFromOutsideEndsAndTheGameComesBack();

private:
    // Row 1 played with the pointer, with a code that cannot win: the game goes on.
    void checkOneRowByPointer(Snapshot &after);
    PlayerData data_;
};

void FocusTest::checkOneRowByPointer(Snapshot &after)
{
    const Code first = *firstConsistent({});
    E2E_REQUIRE(h.focusMainWindow());
    E2E_REQUIRE(h.fillRow(1, first) && h.waitForRow(1, first));
    E2E_REQUIRE(h.checkRow(1, &after));
    // One game in 1680 has the first code: that one is won at once, and the next is played.
    while (after.secret() != hidden) {
        const qulonglong box = h.waitForMessageBox(QStringLiteral("early win box"));
        E2E_REQUIRE(box && h.closeWithReturn(QStringLiteral("early win box closed"), box));
        E2E_REQUIRE(h.click(kRestartButton.center()));
        E2E_REQUIRE(h.waitFor(QStringLiteral("new game"),
                              [](const Snapshot &s) { return expectOpenRow(s, 1); }));
        E2E_REQUIRE(h.fillRow(1, first) && h.waitForRow(1, first) && h.checkRow(1, &after));
    }
}

void FocusTest::returnAfterAClickOnComprobarKeepsTheGame()
{
    Snapshot checked;
    checkOneRowByPointer(checked);
    if (QTest::currentTestFailed())
        return;
    // Return as a player presses it after the click, then held for a moment.
    E2E_REQUIRE(h.key(QStringLiteral("Return")));
    E2E_REQUIRE(h.keys({QStringLiteral("Return"), QStringLiteral("Return"),
                        QStringLiteral("Return"), QStringLiteral("KP_Enter")}));
    QThread::msleep(1200);
    const Snapshot after = h.lookAndKeep(QStringLiteral("after Return"));
    E2E_REQUIRE(!after.isNull());
    QVERIFY2(after.keyRowShown(1), "the checked row is gone: the game was restarted");
    QCOMPARE(describe(after.row(1)), describe(checked.row(1)));
    QCOMPARE(expectOpenRow(after, 2), QString());
    QVERIFY2(!after.plain(kClock), "the clock was reset");
    QCOMPARE(after.secret(), hidden);
}

void FocusTest::returnAfterTheWinBoxKeepsTheWonBoard()
{
    E2E_REQUIRE(h.focusMainWindow());
    Snapshot shot;
    const int row = h.winByTheKeys(&shot);
    E2E_REQUIRE(row > 0);
    const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
    E2E_REQUIRE(box && h.closeWithReturn(QStringLiteral("win box closed with Return"), box));
    // Once more, as a player does who holds the key a little too long.
    E2E_REQUIRE(h.keys({QStringLiteral("Return"), QStringLiteral("Return")}));
    QThread::msleep(1000);
    E2E_REQUIRE(h.waitForWonBoard(&shot));
    QCOMPARE(shot.keys(row), QStringLiteral("GGGG"));
    QVERIFY2(shot.secret() != hidden, "the code is hidden again: the game was restarted");
}

void FocusTest::aWindowDestroyedFromOutsideEndsAndTheGameComesBack()
{
    Snapshot checked;
    checkOneRowByPointer(checked);
    if (QTest::currentTestFailed())
        return;
    E2E_REQUIRE(h.parkPointer());
    const Snapshot before = h.lookAndKeep(QStringLiteral("before the window is destroyed"));
    E2E_REQUIRE(!before.isNull());

    QElapsedTimer destroyed;
    destroyed.start();
    const ToolRun run =
        h.x().xdotool({QStringLiteral("windowclose"), QString::number(h.mainWindow())});
    QVERIFY2(run.ok, qPrintable(run.error));
    QVERIFY2(h.process().waitForFinished(2000), "the game still runs 2 s after its window went");
    QCOMPARE(h.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(h.process().exitCode(), 0);
    qInfo("the game ended %lld ms after its window was destroyed", destroyed.elapsed());
    QFile file(data_.file(QStringLiteral("game.json")));
    QVERIFY2(file.open(QIODevice::ReadOnly), "no game was kept");
    QCOMPARE(cromadix::decodeGame(file.readAll()).game.rows.size(), std::size_t(1));

    // The next start resumes the game, and takes its lock: no word of another copy.
    E2E_REQUIRE(h.launch(data_.launch()));
    E2E_REQUIRE(h.parkPointer());
    const Snapshot after = h.lookAndKeep(QStringLiteral("resumed"));
    E2E_REQUIRE(!after.isNull());
    QCOMPARE(firstDifference(before.client(), after.client(), {kClock}), QString());
    QThread::msleep(1500);
    QList<qulonglong> boxes = h.x().visibleWindows(QStringLiteral("^Cromadix$"));
    boxes.removeAll(h.mainWindow());
    QVERIFY2(boxes.isEmpty(), "a box opened at the start after the window was destroyed");
}

QTEST_GUILESS_MAIN(FocusTest)
#include "tst_focus.moc"
