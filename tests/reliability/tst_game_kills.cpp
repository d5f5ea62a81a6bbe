// A game kept while it is played, against kills at random moments: the next start finds the
// state before the last change or the one after it, and shows it; never a broken board.
#include "GameController.h"
#include "GameKeeper.h"
#include "MemoryBoard.h"
#include "SavedGame.h"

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

QTEST_GUILESS_MAIN(GameKillsTest)
#include "tst_game_kills.moc"
