// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <random>

using namespace cromadix;

namespace
{

DecodedRecord onDisk(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("record.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeRecord(file.readAll());
}

// The last game a writer said it had saved.
qint64 lastSaved(QProcess &writer)
{
    const QList<QByteArray> lines = writer.readAllStandardOutput().trimmed().split('\n');
    return lines.isEmpty() ? 0 : lines.last().toLongLong();
}

void startWriter(QProcess &writer, const QString &folder, int games, const QString &outcome)
{
    writer.setProgram(QStringLiteral(RECORD_WRITER));
    writer.setArguments({folder, QString::number(games), outcome});
    writer.setProcessChannelMode(QProcess::SeparateChannels);
    writer.start();
    QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
}

} // namespace

class RecordProcessesTest : public QObject
{
    Q_OBJECT
private slots:
    void aKillAtAnyMomentLeavesTheOldOrTheNewRecord();
    void copiesWritingTogetherLoseNoGame();
    void fullDiskGivesTheRealCause();
};

void RecordProcessesTest::aKillAtAnyMomentLeavesTheOldOrTheNewRecord()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::mt19937 rng(std::random_device{}());
    qint64 saved = 0;
    for (int round = 0; round < 40; ++round) {
        QProcess writer;
        startWriter(writer, dir.path(), 0, QStringLiteral("won"));
        // Wait for its first save, so that the lock the last one held when killed was taken
        // over; then kill it at a moment between saves or in the middle of one.
        QVERIFY2(writer.waitForReadyRead(20'000), writer.readAllStandardError().constData());
        QTest::qSleep(int(rng() % 15));
        writer.kill();
        QVERIFY(writer.waitForFinished(20'000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        const qint64 said = lastSaved(writer);
        QVERIFY(said >= 1);

        const DecodedRecord record = onDisk(dir.path());
        QCOMPARE(record.state, RecordFileState::Good);
        // Saved but killed before it could say so: one more.
        const qint64 won = record.record.won();
        QVERIFY2(won == saved + said || won == saved + said + 1,
                 qPrintable(QStringLiteral("round %1: %2 in the file, %3 said saved")
                                .arg(round)
                                .arg(won)
                                .arg(saved + said)));
        QCOMPARE(record.record.played(), won);
        saved = won;
    }
}

void RecordProcessesTest::copiesWritingTogetherLoseNoGame()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    constexpr int kGames = 120;
    const QStringList outcomes{QStringLiteral("won"), QStringLiteral("lost"),
                               QStringLiteral("givenUp")};
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString &outcome : outcomes) {
        writers.push_back(std::make_unique<QProcess>());
        startWriter(*writers.back(), dir.path(), kGames, outcome);
    }
    for (auto &w : writers) {
        QVERIFY(w->waitForFinished(120'000));
        QVERIFY2(w->exitStatus() == QProcess::NormalExit && w->exitCode() == 0,
                 w->readAllStandardError().constData());
        QCOMPARE(lastSaved(*w), qint64(kGames));
    }
    const DecodedRecord record = onDisk(dir.path());
    QCOMPARE(record.state, RecordFileState::Good);
    QCOMPARE(record.record.won(), kGames);
    QCOMPARE(record.record.lost, kGames);
    QCOMPARE(record.record.givenUp, kGames);
    QCOMPARE(record.record.withHint, kGames);
    QCOMPARE(record.record.abandoned, 0);
    // Every game of the one that won is there, with its time.
    QCOMPARE(record.record.winTimeTotalMs, qint64(kGames) * (kGames + 1) / 2 * 1000);
    // Nothing else left behind but the lock file, which stays for the next save.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("record.json"), QStringLiteral("record.json.lock")}));
}

void RecordProcessesTest::fullDiskGivesTheRealCause()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A small file system of its own, filled up, in a mount namespace of the writer's own (a
    // user namespace makes that possible without root).
    QProcess writer;
    writer.setProgram(QStringLiteral("unshare"));
    writer.setArguments({QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral(R"(mount -t tmpfs -o size=64k tmpfs "$1" || exit 90
                           head -c 1M /dev/zero > "$1/relleno" 2>/dev/null
                           exec "$2" "$1" 1 lost)"),
                         QStringLiteral("sh"), dir.path(), QStringLiteral(RECORD_WRITER)});
    writer.start();
    QVERIFY(writer.waitForFinished(20'000));
    const QString said = QString::fromLocal8Bit(writer.readAllStandardError());
    QVERIFY2(writer.exitCode() != 90, qPrintable(said));
    QCOMPARE(writer.exitCode(), 3); // the game could not be saved
    QVERIFY2(said.contains(qt_error_string(ENOSPC)), qPrintable(said));
}

QTEST_GUILESS_MAIN(RecordProcessesTest)
#include "tst_record_processes.moc"
