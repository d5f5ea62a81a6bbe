// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game half played with the pointer, the game closed by "Salir" and started again: the same
// board, the clock going on, and the game then won where it was left. A logout's SIGTERM, a
// closed terminal's SIGHUP and Ctrl+C's SIGINT close it the same way.
#include "Codes.h"
#include "Design.h"
#include "E2ETest.h"
#include "PlayerData.h"
#include "SavedGame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

class ResumeTest : public E2ETest
{
    Q_OBJECT

public:
    ResumeTest() : E2ETest(QStringLiteral("resume")) {}

protected:
    // Every run of the game within a test keeps its data in the same place, as a player's runs
    // do; each test starts with none.
    bool launchGame() override
    {
        data_.renew();
        return h.launch(data_.launch());
    }
    QString gameFile() const { return data_.file(QStringLiteral("game.json")); }

private slots:
    void aGameLeftBySalirComesBackAndIsWon();
    void aSignalClosesTheGameAsSalirDoes_data();
    void aSignalClosesTheGameAsSalirDoes();

private:
    // Two rows played by the pointer: the first following nothing, the second a code the first
    // rules out, so the game cannot end before it is left. |checked| is started as the first row
    // is checked, with the clock.
    void playTwoRows(QList<Played> &rows, Snapshot &shot, QElapsedTimer *checked = nullptr);
    PlayerData data_;
};

const Code hidden{kEmpty, kEmpty, kEmpty, kEmpty};

void ResumeTest::playTwoRows(QList<Played> &rows, Snapshot &shot, QElapsedTimer *checked)
{
    const Code first = *firstConsistent({});
    E2E_REQUIRE(h.fillRow(1, first) && h.waitForRow(1, first));
    if (checked)
        checked->start();
    E2E_REQUIRE(h.checkRow(1, &shot));
    // One game in 1680 has the first code: that one is won at once, and the next is played.
    while (shot.secret() != hidden) {
        const qulonglong box = h.waitForMessageBox(QStringLiteral("early win box"));
        E2E_REQUIRE(box && h.closeWithReturn(QStringLiteral("early win box closed"), box));
        E2E_REQUIRE(h.click(kRestartButton.center()));
        E2E_REQUIRE(h.waitFor(QStringLiteral("new game"),
                              [](const Snapshot &s) { return expectOpenRow(s, 1); }));
        E2E_REQUIRE(h.fillRow(1, first) && h.waitForRow(1, first));
        if (checked)
            checked->start();
        E2E_REQUIRE(h.checkRow(1, &shot));
    }
    rows.append({first, scoreShown(shot, 1)});
    const std::optional<Code> second = ruledOut(rows, 1);
    QVERIFY(second);
    E2E_REQUIRE(h.playRow(2, *second, &shot));
    QCOMPARE(shot.secret(), hidden);
    rows.append({*second, scoreShown(shot, 2)});
}

void ResumeTest::aGameLeftBySalirComesBackAndIsWon()
{
    QList<Played> rows;
    Snapshot shot;
    playTwoRows(rows, shot);
    if (QTest::currentTestFailed())
        return;
    QThread::msleep(1500); // the clock shows a second or more
    E2E_REQUIRE(h.parkPointer());
    const Snapshot before = h.lookAndKeep(QStringLiteral("before Salir"));
    E2E_REQUIRE(!before.isNull());
    QVERIFY2(!before.plain(kClock), "the clock shows no time");

    E2E_REQUIRE(h.click(kExitButton.center()));
    QVERIFY2(h.process().waitForFinished(10000), "the game still runs 10 s after \"Salir\"");
    QVERIFY2(QFileInfo::exists(gameFile()), "no game was kept");

    // The next run: the board as it was left, and the clock going on.
    E2E_REQUIRE(h.launch(data_.launch()));
    E2E_REQUIRE(h.parkPointer());
    const Snapshot after = h.lookAndKeep(QStringLiteral("resumed"));
    E2E_REQUIRE(!after.isNull());
    QCOMPARE(firstDifference(before.client(), after.client(), {kClock}), QString());
    QVERIFY2(!after.plain(kClock), "the clock shows no time");
    E2E_REQUIRE(h.waitFor(
        QStringLiteral("clock going on"),
        [&](const Snapshot &s) {
            return s.clientArea(kClock) != after.clientArea(kClock)
                       ? QString()
                       : QStringLiteral("the clock stands still");
        },
        nullptr, 5000));

    // Finished from row 3 by the same player, and won.
    int row = 3;
    for (;; ++row) {
        QVERIFY2(row <= kRows, "twelve rows were not enough for a player who follows the keys");
        const std::optional<Code> guess = firstConsistent(rows);
        QVERIFY2(guess, "the key rows shown contradict each other");
        E2E_REQUIRE(h.playRow(row, *guess, &shot));
        if (shot.secret() != hidden)
            break;
        rows.append({*guess, scoreShown(shot, row)});
    }
    const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
    E2E_REQUIRE(box);
    E2E_REQUIRE(h.closeWithReturn(QStringLiteral("win box closed"), box));
    E2E_REQUIRE(h.waitForWonBoard(&shot)); // the box may have hidden part of the board
    QCOMPARE(shot.keys(row), QStringLiteral("GGGG"));
    for (int r = 1; r < row; ++r)
        QCOMPARE(describe(shot.row(r)), describe(rows[r - 1].guess));
    QTRY_VERIFY2_WITH_TIMEOUT(!QFileInfo::exists(gameFile()), "the won game is still kept", 5000);
    QVERIFY(QFileInfo::exists(data_.file(QStringLiteral("record.json"))));
}

void ResumeTest::aSignalClosesTheGameAsSalirDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM, a logout or kill") << SIGTERM;
    QTest::newRow("SIGHUP, its terminal closed") << SIGHUP;
    QTest::newRow("SIGINT, Ctrl+C") << SIGINT;
}

// Two rows and seven seconds of clock, then the signal: the game ends with status 0, its clock
// kept to the moment, and the next start shows the same board at 0:00:07.
void ResumeTest::aSignalClosesTheGameAsSalirDoes()
{
    QFETCH(int, signal);
    QList<Played> rows;
    Snapshot shot;
    QElapsedTimer checked;
    playTwoRows(rows, shot, &checked);
    if (QTest::currentTestFailed())
        return;
    E2E_REQUIRE(h.parkPointer());
    // The board first: a screenshot can take long on a busy machine, and only the clock moves.
    const Snapshot before = h.lookAndKeep(QStringLiteral("before the signal"));
    E2E_REQUIRE(!before.isNull());
    // Well inside the eighth second of the clock, which started before the timer did.
    QThread::msleep(ulong(std::max<qint64>(0, 7'300 - checked.elapsed())));
    const qint64 signalledAt = checked.elapsed();
    QVERIFY2(signalledAt < 7'900, "too slow to send the signal within the eighth second");
    QCOMPARE(::kill(pid_t(h.process().processId()), signal), 0);
    QVERIFY2(h.process().waitForFinished(10000), "the game still runs 10 s after the signal");
    QCOMPARE(h.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(h.process().exitCode(), 0);

    QFile file(gameFile());
    QVERIFY2(file.open(QIODevice::ReadOnly), "no game was kept");
    const cromadix::DecodedGame kept = cromadix::decodeGame(file.readAll());
    QCOMPARE(kept.state, cromadix::SavedGameState::Good);
    QCOMPARE(kept.game.rows.size(), std::size_t(2));
    // The clock as it stood at the signal, not at the last tick kept before it.
    QVERIFY2(kept.game.elapsedMs >= 7'000 && kept.game.elapsedMs < 8'000,
             qPrintable(QStringLiteral("clock kept at %1 ms, signal sent at %2 ms")
                            .arg(kept.game.elapsedMs)
                            .arg(signalledAt)));

    E2E_REQUIRE(h.launch(data_.launch()));
    E2E_REQUIRE(h.parkPointer());
    const Snapshot after = h.lookAndKeep(QStringLiteral("resumed"));
    E2E_REQUIRE(!after.isNull());
    QCOMPARE(firstDifference(before.client(), after.client(), {kClock}), QString());
    // 0:00:07 as before the signal, unless the clock has moved on since the start.
    if (after.clientArea(kClock) != before.clientArea(kClock))
        QVERIFY2(kept.game.elapsedMs > 7'000, "the clock shows another time than 0:00:07");
}

QTEST_GUILESS_MAIN(ResumeTest)
#include "tst_resume.moc"
