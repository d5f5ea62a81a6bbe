// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game kept while it is played, against kills at random moments: the next start finds the
// state before the last change or the one after it, and shows it; never a broken board. And a
// game that ends, against a kill at each point between the record's write and the kept game's
// removal: each game is counted once, and never resumed once counted.
#include "FileTree.h"
#include "GameController.h"
#include "GameKeeper.h"
#include "MemoryBoard.h"
#include "RecordFile.h"
#include "SavedGame.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace cromadix;

namespace
{

// What the player said of its changes: each state it handed over, and the last one on disk.
struct Said {
    QMap<long long, std::optional<GameSnapshot>> states;
    long long lastKept = 0; // 0: none yet
    long long lastState = 0;
};

Said readOutput(const QByteArray &output)
{
    Said said;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() >= 3 && parts[0] == "state") {
            const long long n = parts[1].toLongLong();
            const QByteArray json = line.mid(parts[0].size() + parts[1].size() + 2);
            said.lastState = n;
            if (json == "none") {
                said.states[n] = std::nullopt;
            } else {
                const DecodedGame d = decodeGame(json);
                if (d.state != SavedGameState::Good)
                    qFatal("the player said a state it cannot have: %s", line.constData());
                said.states[n] = d.game;
            }
        } else if (parts.size() == 2 && parts[0] == "kept") {
            said.lastKept = parts[1].toLongLong();
        }
    }
    return said;
}

} // namespace

class GameKillsTest : public QObject
{
    Q_OBJECT
private slots:
    void aKillLeavesTheStateBeforeOrAfterTheLastChange();
    void eachGameIsCountedOnceWhereverAKillFalls_data();
    void eachGameIsCountedOnceWhereverAKillFalls();
};

void GameKillsTest::aKillLeavesTheStateBeforeOrAfterTheLastChange()
{
    std::mt19937 rng(std::random_device{}());
    for (int round = 0; round < 30; ++round) {
        QTemporaryDir dir;
        QProcess player;
        player.setProgram(QStringLiteral(GAME_PLAYER));
        const unsigned seed = rng();
        player.setArguments({dir.path(), QString::number(seed)});
        player.setProcessChannelMode(QProcess::SeparateChannels);
        player.start();
        QVERIFY2(player.waitForStarted(), qPrintable(player.errorString()));
        QByteArray output;
        // A few changes in, then at a moment between two of them or inside a write.
        while (!output.contains("kept 3\n") && player.waitForReadyRead(10'000))
            output += player.readAllStandardOutput();
        QVERIFY2(output.contains("kept 3\n"), player.readAllStandardError().constData());
        QTest::qSleep(int(rng() % 150));
        player.kill();
        QVERIFY(player.waitForFinished(10'000));
        output += player.readAllStandardOutput();
        const Said said = readOutput(output);

        // The next start, as the window makes it: read, and shown on a board.
        GameKeeper keeper(dir.path());
        const GameKeeper::Loaded loaded = keeper.load();
        QVERIFY2(!loaded.message, qPrintable(loaded.message.value_or(QString())));
        const std::optional<GameSnapshot> &before = said.states[said.lastKept];
        const std::optional<GameSnapshot> &after = said.states[said.lastState];
        QVERIFY2(loaded.game == before || loaded.game == after,
                 qPrintable(QStringLiteral("round %1, seed %2: the file is neither state %3 nor "
                                           "state %4")
                                .arg(round)
                                .arg(seed)
                                .arg(said.lastKept)
                                .arg(said.lastState)));
        if (loaded.game) {
            MemoryBoard board;
            ManualClock clock;
            ScriptedIndexSource random({});
            GameController game(board, clock, random, LocaleFormats{});
            game.FormCreate();
            game.restore(*loaded.game);
            QVERIFY(game.inPlay());
            GameSnapshot shown = game.snapshot();
            QCOMPARE(shown, *loaded.game);
        }
    }
}

void GameKillsTest::eachGameIsCountedOnceWhereverAKillFalls_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<bool>("resumed"); // the next start goes on with the first game
    QTest::addColumn<int>("wins");     // in the record once the next start has won its game
    QTest::newRow("kept, nothing counted") << "kept" << true << 1;
    QTest::newRow("counted, the kept game not yet removed") << "counted" << false << 2;
    QTest::newRow("the kept game removed") << "removed" << false << 2;
    QTest::newRow("no kill") << "none" << false << 2;
}

void GameKillsTest::eachGameIsCountedOnceWhereverAKillFalls()
{
    QFETCH(QString, point);
    QFETCH(bool, resumed);
    QFETCH(int, wins);
    QTemporaryDir dir;
    const auto run = [&](const QString &at) {
        QProcess ender;
        ender.start(QStringLiteral(GAME_ENDER), {dir.path(), at});
        if (!ender.waitForFinished(30'000))
            ender.kill();
        return std::pair(
            ender.exitStatus() == QProcess::CrashExit ? -1 : ender.exitCode(),
            QString::fromUtf8(ender.readAllStandardOutput() + ender.readAllStandardError()));
    };
    const auto [firstCode, first] = run(point);
    QCOMPARE(firstCode, point == QLatin1String("none") ? 0 : -1);
    QVERIFY2(first.startsWith(QLatin1String("new\n")), qPrintable(first));

    const auto [nextCode, next] = run(QStringLiteral("none"));
    QCOMPARE(nextCode, 0);
    QCOMPARE(next, (resumed ? QStringLiteral("resumed 2\n") : QStringLiteral("new\n")) +
                       QStringLiteral("won\n"));
    const DecodedRecord record =
        decodeRecord(test::readAll(dir.filePath(QStringLiteral("record.json"))));
    QCOMPARE(record.state, RecordFileState::Good);
    QCOMPARE(record.record.played(), wins);
    QCOMPARE(record.record.won(), wins);
    QCOMPARE(record.record.currentStreak, wins);
    QCOMPARE(record.record.counted.size(), std::size_t(wins));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("game.json"))));
}

QTEST_GUILESS_MAIN(GameKillsTest)
#include "tst_game_kills.moc"
