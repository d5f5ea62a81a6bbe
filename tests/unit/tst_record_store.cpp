#include "FileTree.h"
#include "RecordFile.h"
#include "RecordStore.h"
#include "Texts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/fsuid.h>
#include <unistd.h>

using namespace cromadix;
using cromadix::test::readAll;
using cromadix::test::snapshot;
using cromadix::test::writeFile;

namespace
{

GameEnd win(int rows, qint64 ms = 60'000)
{
    return {GameOutcome::Won, rows, ms, false};
}
const GameEnd kLoss{GameOutcome::Lost, kRows, 0, false};

PlayerRecord recordWith(std::initializer_list<GameEnd> ends)
{
    PlayerRecord r;
    for (const GameEnd &e : ends)
        r.add(e);
    return r;
}

// Permissions stop root from nothing; while this lives, the thread's file access is checked
// as the user "nobody" instead, so that read-only folders and unreadable files are real.
class PlainUserAccess
{
public:
    static constexpr uid_t kNobody = 65534;
    PlainUserAccess()
    {
        if (::geteuid() != 0)
            return;
        ::setfsuid(kNobody);
        switched_ = ::setfsuid(kNobody) == int(kNobody);
    }
    ~PlainUserAccess()
    {
        if (::geteuid() == 0)
            ::setfsuid(0);
    }
    bool works() const { return ::geteuid() != 0 || switched_; }

private:
    bool switched_ = false;
};

bool setMode(const QString &path, QFile::Permissions mode)
{
    return QFile::setPermissions(path, mode);
}
const QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
const QFile::Permissions kOpenFolder =
    kReadOnlyFolder | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// A data folder that the plain user can reach, as the game's own would be.
struct Folder {
    Folder()
    {
        setMode(root.path(), kReadOnlyFolder | QFile::WriteOwner);
        QDir(root.path()).mkdir(QStringLiteral("Cromadix"));
        setMode(path(), kOpenFolder);
    }
    ~Folder() { setMode(path(), kOpenFolder); }
    QString path() const { return root.filePath(QStringLiteral("Cromadix")); }
    QString file() const { return root.filePath(QStringLiteral("Cromadix/record.json")); }
    // Every file but the record and its lock: the ones kept aside.
    QStringList keptAside() const
    {
        QStringList names = QDir(path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("record.json"));
        names.removeAll(QStringLiteral("record.json.lock"));
        return names;
    }
    PlayerRecord onDisk() const
    {
        const DecodedRecord d = decodeRecord(readAll(file()));
        return d.state == RecordFileState::Good ? d.record : PlayerRecord{};
    }
    QTemporaryDir root;
};

} // namespace

class RecordStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void recordSurvivesARestart();
    void unusableFileIsKeptAsideAndTheRecordStartsAfresh_data();
    void unusableFileIsKeptAsideAndTheRecordStartsAfresh();
    void fileBrokenWhileRunningIsKeptAsideAndWrittenAgain();
    void fileThatCannotBeKeptAsideIsNeverWrittenOver();
    void readOnlyFolderIsToldOnceAndNoGameIsLost();
    void folderThatCannotBeCreated();
    void copiesMergeTheirGames();
    void clearingEmptiesTheFileForEveryCopy();
    void clearingThatFailsKeepsTheRecord();
    void busyLockIsTold();
    void lockLeftEmptyByAKilledCopyIsTakenOver();
};

void RecordStoreTest::recordSurvivesARestart()
{
    Folder f;
    const QString nested = f.root.filePath(QStringLiteral("a/b/Cromadix"));
    {
        RecordStore store(nested);
        QCOMPARE(store.load(), std::nullopt);
        QVERIFY(store.record() == PlayerRecord{});
        QCOMPARE(store.add(win(4, 65'000)), std::nullopt);
        QCOMPARE(store.add(kLoss), std::nullopt);
    }
    RecordStore again(nested);
    QCOMPARE(again.load(), std::nullopt);
    QVERIFY(again.record() == recordWith({win(4, 65'000), kLoss}));
    QCOMPARE(again.filePath(), nested + QStringLiteral("/record.json"));
}

void RecordStoreTest::unusableFileIsKeptAsideAndTheRecordStartsAfresh_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind"); // "folder": a folder stands in its place
    QTest::addColumn<QString>("problem");

    const QByteArray good = encodeRecord(recordWith({win(3), kLoss}));
    const QString damaged = texts::recordDamaged();
    QTest::newRow("empty") << QByteArray() << "corrupt" << damaged;
    QTest::newRow("cut short") << good.left(40) << "corrupt" << damaged;
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << "corrupt" << damaged;
    QTest::newRow("much too long") << QByteArray(200'000, ' ') + good << "corrupt" << damaged;
    QTest::newRow("newer version")
        << QByteArray(R"({"format": "cromadix-record", "version": 2, "partidas": [1, 2]})")
        << "newer" << texts::recordNewer();
    QTest::newRow("no read permission")
        << good << "unreadable" << texts::recordUnreadable(QString()).chopped(2);
    QTest::newRow("a folder in its place")
        << QByteArray() << "folder" << texts::recordUnreadable(QString()).chopped(2);
}

void RecordStoreTest::unusableFileIsKeptAsideAndTheRecordStartsAfresh()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    Folder f;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(f.file() + QStringLiteral("/dentro")));
        kind = QStringLiteral("unreadable");
    } else {
        QVERIFY(writeFile(f.file(), bytes));
    }
    if (kind == QLatin1String("unreadable"))
        QVERIFY(setMode(f.file(), {}));

    std::optional<PlainUserAccess> user(std::in_place);
    if (!user->works())
        QSKIP("file access cannot be checked as a plain user here");
    RecordStore store(f.path());
    const std::optional<QString> message = store.load();
    QVERIFY(message);
    QVERIFY2(message->startsWith(problem), qPrintable(*message));
    QCOMPARE(f.keptAside().size(), 1);
    const QString kept = f.keptAside().first();
    QVERIFY2(kept.startsWith(QStringLiteral("record.json.") + kind + QLatin1Char('-')),
             qPrintable(kept));
    QVERIFY2(message->contains(QDir(f.path()).filePath(kept)), qPrintable(*message));
    QVERIFY(store.record() == PlayerRecord{});

    // The record goes on in a new file; what was kept aside is never touched again.
    QCOMPARE(store.add(win(5)), std::nullopt);
    user.reset();
    QVERIFY(f.onDisk() == recordWith({win(5)}));
    setMode(QDir(f.path()).filePath(kept), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (QFileInfo(QDir(f.path()).filePath(kept)).isFile())
        QCOMPARE(readAll(QDir(f.path()).filePath(kept)), bytes);
    QCOMPARE(f.keptAside(), QStringList{kept});
}

void RecordStoreTest::fileBrokenWhileRunningIsKeptAsideAndWrittenAgain()
{
    Folder f;
    QVERIFY(writeFile(f.file(), encodeRecord(recordWith({win(2), win(3)}))));
    RecordStore store(f.path());
    QCOMPARE(store.load(), std::nullopt);
    QVERIFY(writeFile(f.file(), "{\"format\": \"cromadix-rec"));

    const std::optional<QString> message = store.add(kLoss);
    QVERIFY(message);
    QVERIFY2(message->startsWith(texts::recordDamaged()), qPrintable(*message));
    QCOMPARE(f.keptAside().size(), 1);
    // What this run knew is written again, with the new game.
    QVERIFY(f.onDisk() == recordWith({win(2), win(3), kLoss}));
    QVERIFY(store.record() == f.onDisk());
}

void RecordStoreTest::fileThatCannotBeKeptAsideIsNeverWrittenOver()
{
    Folder f;
    QVERIFY(writeFile(f.file(), "dañado"));
    QVERIFY(setMode(f.path(), kReadOnlyFolder));
    const auto before = snapshot(f.root.path());
    PlainUserAccess user;
    if (!user.works())
        QSKIP("file access cannot be checked as a plain user here");

    RecordStore store(f.path());
    const std::optional<QString> message = store.load();
    QVERIFY(message);
    QVERIFY2(message->startsWith(texts::recordDamaged()) && message->contains(f.file()),
             qPrintable(*message));
    QCOMPARE(store.add(win(6)), std::nullopt); // told already
    QVERIFY(store.record() == recordWith({win(6)}));
    QVERIFY(store.clear());
    QVERIFY(store.record() == recordWith({win(6)}));
    QVERIFY(snapshot(f.root.path()) == before);
}

void RecordStoreTest::readOnlyFolderIsToldOnceAndNoGameIsLost()
{
    Folder f;
    const PlayerRecord earlier = recordWith({win(2), kLoss});
    QVERIFY(writeFile(f.file(), encodeRecord(earlier)));
    QVERIFY(setMode(f.path(), kReadOnlyFolder));
    const auto before = snapshot(f.root.path());
    std::optional<PlainUserAccess> user(std::in_place);
    if (!user->works())
        QSKIP("file access cannot be checked as a plain user here");

    RecordStore store(f.path());
    QCOMPARE(store.load(), std::nullopt);
    QVERIFY(store.record() == earlier);
    const std::optional<QString> message = store.add(win(7));
    QVERIFY(message);
    QVERIFY2(message->contains(f.path()) && message->contains(texts::folderNotWritable()),
             qPrintable(*message));
    QCOMPARE(store.add(win(8)), std::nullopt);
    QVERIFY(store.record() == recordWith({win(2), kLoss, win(7), win(8)}));
    QVERIFY(snapshot(f.root.path()) == before);

    // Once the folder can be written again, the next game brings the waiting ones along.
    user.reset();
    QVERIFY(setMode(f.path(), kOpenFolder));
    user.emplace();
    QCOMPARE(store.add(kLoss), std::nullopt);
    QVERIFY(f.onDisk() == recordWith({win(2), kLoss, win(7), win(8), kLoss}));
}

void RecordStoreTest::folderThatCannotBeCreated()
{
    Folder f;
    const QString blocker = f.root.filePath(QStringLiteral("un-archivo"));
    QVERIFY(writeFile(blocker, "no es una carpeta"));
    RecordStore store(blocker + QStringLiteral("/Cromadix"));
    QCOMPARE(store.load(), std::nullopt);
    const std::optional<QString> message = store.add(win(1, 0));
    QVERIFY(message);
    QVERIFY2(message->contains(texts::folderNotCreated()), qPrintable(*message));
    QCOMPARE(readAll(blocker), QByteArray("no es una carpeta"));
    QVERIFY(store.record() == recordWith({win(1, 0)}));
}

void RecordStoreTest::copiesMergeTheirGames()
{
    Folder f;
    RecordStore first(f.path()), second(f.path());
    QCOMPARE(first.load(), std::nullopt);
    QCOMPARE(second.load(), std::nullopt);
    QCOMPARE(first.add(win(3, 1000)), std::nullopt);
    QCOMPARE(second.add(kLoss), std::nullopt);
    QCOMPARE(first.add(win(4, 2000)), std::nullopt);
    // Streaks follow the order the games were written in.
    const PlayerRecord all = recordWith({win(3, 1000), kLoss, win(4, 2000)});
    QVERIFY(f.onDisk() == all);
    QVERIFY(first.record() == all);
    QVERIFY(second.record() == recordWith({win(3, 1000), kLoss}));
}

void RecordStoreTest::clearingEmptiesTheFileForEveryCopy()
{
    Folder f;
    RecordStore first(f.path()), second(f.path());
    first.load();
    second.load();
    first.add(win(2));
    second.add(win(5));
    QCOMPARE(first.clear(), std::nullopt);
    QVERIFY(first.record() == PlayerRecord{});
    QVERIFY(f.onDisk() == PlayerRecord{});
    QVERIFY(QFileInfo(f.file()).isFile());
    second.add(kLoss);
    QVERIFY(f.onDisk() == recordWith({kLoss}));
}

void RecordStoreTest::clearingThatFailsKeepsTheRecord()
{
    Folder f;
    const PlayerRecord earlier = recordWith({win(2), win(9)});
    QVERIFY(writeFile(f.file(), encodeRecord(earlier)));
    QVERIFY(setMode(f.path(), kReadOnlyFolder));
    PlainUserAccess user;
    if (!user.works())
        QSKIP("file access cannot be checked as a plain user here");
    RecordStore store(f.path());
    store.load();
    const std::optional<QString> message = store.clear();
    QVERIFY(message);
    QVERIFY2(message->startsWith(QStringLiteral("No se pueden borrar")), qPrintable(*message));
    QVERIFY(store.record() == earlier);
    QVERIFY(f.onDisk() == earlier);
}

void RecordStoreTest::busyLockIsTold()
{
    Folder f;
    QVERIFY(writeFile(f.file(), encodeRecord(recordWith({win(2)}))));
    RecordStore store(f.path());
    store.load();
    QLockFile other(f.file() + QStringLiteral(".lock"));
    QVERIFY(other.tryLock(0));
    const std::optional<QString> message = store.add(kLoss);
    QVERIFY(message);
    QVERIFY2(message->contains(texts::recordBusy()), qPrintable(*message));
    QVERIFY(f.onDisk() == recordWith({win(2)}));
    other.unlock();
    QCOMPARE(store.add(win(3)), std::nullopt);
    QVERIFY(f.onDisk() == recordWith({win(2), kLoss, win(3)}));
}

void RecordStoreTest::lockLeftEmptyByAKilledCopyIsTakenOver()
{
    Folder f;
    RecordStore store(f.path());
    store.load();
    // Killed after creating its lock file and before writing its name into it.
    const QString lockPath = f.file() + QStringLiteral(".lock");
    QVERIFY(writeFile(lockPath, QByteArray()));
    QFile lockFile(lockPath);
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-5),
                                 QFileDevice::FileModificationTime));
    lockFile.close();
    QCOMPARE(store.add(win(4)), std::nullopt);
    QVERIFY(f.onDisk() == recordWith({win(4)}));
    QVERIFY(!QFileInfo::exists(lockPath));
}

QTEST_GUILESS_MAIN(RecordStoreTest)
#include "tst_record_store.moc"
