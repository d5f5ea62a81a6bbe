// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardSize.h"
#include "FifoWatch.h"
#include "FileTexts.h"
#include "FileTree.h"
#include "GameId.h"
#include "OwnFile.h"
#include "PlainUserAccess.h"
#include "RecordFile.h"
#include "RecordStore.h"
#include "RecordTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace cromadix;
using cromadix::test::FifoWatch;
using cromadix::test::PlainUserAccess;
using cromadix::test::readAll;
using cromadix::test::snapshot;
using cromadix::test::writeFile;

namespace
{

// A win with no identity, so the same call can be added repeatedly and counts each time.
GameEnd win(int rows, qint64 ms = 60'000)
{
    return {GameOutcome::Won, rows, ms, false, {}};
}
const GameEnd kLoss{GameOutcome::Lost, kRows, 0, false, {}};

// Builds the expected records with the same add the store's games go through. The order of the
// list matters, because streaks depend on it.
PlayerRecord recordWith(std::initializer_list<GameEnd> ends)
{
    PlayerRecord r;
    for (const GameEnd &e : ends)
        r.add(e);
    return r;
}

bool setMode(const QString &path, QFile::Permissions mode)
{
    return QFile::setPermissions(path, mode);
}
// Files in such a folder can be opened and read, but none can be created, renamed or removed. The
// bits are set for group and others too, so the outcome does not hang on who owns the folder.
const QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
const QFile::Permissions kOpenFolder =
    kReadOnlyFolder | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// A data folder that the plain user can reach, as the game's own would be.
struct Folder {
    // QTemporaryDir makes a folder for its owner alone, so the way in is opened to others first.
    // The inner folder gets its mode separately because mkdir is subject to the umask.
    Folder()
    {
        setMode(root.path(), kReadOnlyFolder | QFile::WriteOwner);
        QDir(root.path()).mkdir(QStringLiteral("Cromadix"));
        setMode(path(), kOpenFolder);
    }
    // Runs before root is destroyed, and has to: the temporary folder could not be emptied while
    // the inner one was still read-only.
    ~Folder() { setMode(path(), kOpenFolder); }
    QString path() const { return root.filePath(QStringLiteral("Cromadix")); }
    QString file() const { return root.filePath(QStringLiteral("Cromadix/record.json")); }
    // Every file but the record and its lock: the ones kept aside.
    QStringList keptAside() const
    {
        // QDir::System is needed to list FIFOs and links that point to nothing, two of the things
        // these tests put in the record's place.
        QStringList names =
            QDir(path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("record.json"));
        names.removeAll(QStringLiteral("record.json.lock"));
        return names;
    }
    // Gives an empty record for a file that does not decode as well, so comparing it with an empty
    // record does not prove that a file is there.
    PlayerRecord onDisk() const
    {
        const DecodedRecord d = decodeRecord(readAll(file()));
        return d.state == RecordFileState::Good ? d.record : PlayerRecord{};
    }
    QTemporaryDir root;
};

} // namespace

// Every test makes its own Folder, and several stores on one folder stand for several running
// copies of the game. load, add, clear and retry return a message for the player, or nothing when
// there is none to give.
class RecordStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void recordSurvivesARestart();
    void unusableFileIsKeptAsideAndTheRecordStartsAfresh_data();
    void unusableFileIsKeptAsideAndTheRecordStartsAfresh();
    void fileBrokenWhileRunningIsKeptAsideAndWrittenAgain_data();
    void fileBrokenWhileRunningIsKeptAsideAndWrittenAgain();
    void fileThatCannotBeKeptAsideIsNeverWrittenOver();
    void readOnlyFolderIsToldOnceAndNoGameIsLost();
    void folderThatCannotBeCreated();
    void copiesMergeTheirGames();
    void clearingEmptiesTheFileForEveryCopy();
    void clearingThatFailsKeepsTheRecord();
    void busyLockIsWaitedForWithoutStopping();
    void lockThatIsNoFileGivesTheRealCause_data();
    void lockThatIsNoFileGivesTheRealCause();
    void lockOfAKilledCopyIsFreeAndItsLeftoversGo();
    void rereadBringsTheGamesOfOtherCopies();
    void aGameIsCountedOnceAcrossCopiesAndClearing();
};

void RecordStoreTest::recordSurvivesARestart()
{
    Folder f;
    // None of these folders exists yet: load takes that as an empty record without complaint, and
    // the first add creates the whole path.
    const QString nested = f.root.filePath(QStringLiteral("a/b/Cromadix"));
    {
        RecordStore store(nested);
        QCOMPARE(store.load(), std::nullopt);
        QVERIFY(store.record() == PlayerRecord{});
        QCOMPARE(store.add(win(4, 65'000)), std::nullopt);
        QCOMPARE(store.add(kLoss), std::nullopt);
    }
    // A new store has nothing in memory, so what it shows comes from the file.
    RecordStore again(nested);
    QCOMPARE(again.load(), std::nullopt);
    QVERIFY(again.record() == recordWith({win(4, 65'000), kLoss}));
    QCOMPARE(again.filePath(), nested + QStringLiteral("/record.json"));
}

// Puts in the record's place what a row of the tables below names: "folder", "fifo", "link" (to
// a record of someone else's, outside the folder, holding bytes), "dangling link", or the
// bytes themselves in a regular file. The path of what a link points to, if any.
QString putInPlace(const Folder &f, const QString &what, const QByteArray &bytes)
{
    // Outside the game's folder, so that keptAside does not list it.
    const QString target = f.root.filePath(QStringLiteral("de-otro.json"));
    // mkpath makes a folder named as the record with another one inside, so it is not empty and
    // could not simply be removed with rmdir.
    if (what == QLatin1String("folder"))
        QDir().mkpath(f.file() + QStringLiteral("/dentro"));
    else if (what == QLatin1String("fifo"))
        ::mkfifo(QFile::encodeName(f.file()).constData(), 0644);
    else if (what == QLatin1String("link") && writeFile(target, bytes))
        QFile::link(target, f.file());
    else if (what == QLatin1String("dangling link"))
        QFile::link(target, f.file());
    else
        writeFile(f.file(), bytes);
    // Matches both kinds of link. For the dangling one the path comes back although nothing exists
    // there, so that the caller can check that it stays so.
    return what.contains(QLatin1String("link")) ? target : QString();
}

void RecordStoreTest::unusableFileIsKeptAsideAndTheRecordStartsAfresh_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("what"); // see putInPlace
    QTest::addColumn<QString>("kind"); // in the name it is kept aside under
    QTest::addColumn<QString>("problem");

    const QByteArray good = encodeRecord(recordWith({win(3), kLoss}));
    const QString damaged = texts::recordDamaged();
    // The message with an empty cause, less its last character, is the start that the rows share;
    // those that know the cause add it after this.
    const QString unreadable = texts::recordUnreadable(QString()).chopped(1);
    const QString file = QStringLiteral("file");
    QTest::newRow("empty") << QByteArray() << file << "corrupt" << damaged;
    QTest::newRow("cut short") << good.left(40) << file << "corrupt" << damaged;
    // The length is given because the bytes contain zeros, where a plain C string would end.
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << file << "corrupt"
                             << damaged;
    // Spaces before JSON are legal, so this is a good record in all but its length: exactly one
    // byte over the limit.
    QTest::newRow("longer than a record can be")
        << QByteArray(kRecordMaxBytes + 1 - good.size(), ' ') + good << file << "corrupt"
        << damaged;
    // Kept aside under a name of its own: the file is sound, it just belongs to a later version.
    QTest::newRow("newer version")
        << QStringLiteral(R"({"format": "cromadix-record", "version": %1, "partidas": [1, 2]})")
               .arg(kRecordVersion + 1)
               .toUtf8()
        << file << "newer" << texts::recordNewer();
    // The cause comes from the system, so the row asks only for the start of the message.
    QTest::newRow("no read permission") << good << "unreadable"
                                        << "unreadable" << unreadable.chopped(1);
    QTest::newRow("a folder in its place") << QByteArray() << "folder"
                                           << "notafile" << unreadable + texts::notARegularFile();
    QTest::newRow("a FIFO in its place") << QByteArray() << "fifo"
                                         << "notafile" << unreadable + texts::notARegularFile();
    // What the link points to is a good record, so it is refused for being a link and not for its
    // content.
    QTest::newRow("a link to another's record") << good << "link"
                                                << "notafile" << unreadable + texts::isALink();
    QTest::newRow("a link to nothing") << QByteArray() << "dangling link"
                                       << "notafile" << unreadable + texts::isALink();
}

void RecordStoreTest::unusableFileIsKeptAsideAndTheRecordStartsAfresh()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, what);
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    Folder f;
    const QString target = putInPlace(f, what, bytes);
    // Makes sure the setup worked before anything is asked of the store. A dangling link has to
    // count as something present here.
    QVERIFY(fileKind(f.file()) != FileKind::Missing);
    // Takes every permission away, which stops a plain user but would not stop root.
    if (what == QLatin1String("unreadable"))
        QVERIFY(setMode(f.file(), {}));
    // Never read through: a FIFO would hold the start-up for ever.
    const FifoWatch fifo(f.file());

    // Held in an optional so that the test can drop the plain user's access halfway, before it
    // looks at the results.
    std::optional<PlainUserAccess> user(std::in_place);
    // Without this check the rows about permissions would mean nothing in a run where permissions
    // do not bind.
    QVERIFY2(user->works(), "file access cannot be checked as a plain user here");
    RecordStore store(f.path());
    const std::optional<QString> message = store.load();
    QVERIFY(!fifo.readerSeen());
    QVERIFY(message);
    // Only the start is compared, because the path of the file kept aside comes later in the
    // message.
    QVERIFY2(message->startsWith(problem), qPrintable(*message));
    QCOMPARE(f.keptAside().size(), 1);
    const QString kept = f.keptAside().first();
    // The name says why the file was put aside; what follows the dash is left open.
    QVERIFY2(kept.startsWith(QStringLiteral("record.json.") + kind + QLatin1Char('-')),
             qPrintable(kept));
    // The player must be told the full path, or could not find the old file.
    QVERIFY2(message->contains(QDir(f.path()).filePath(kept)), qPrintable(*message));
    QVERIFY(store.record() == PlayerRecord{});

    // The record goes on in a new file; what was kept aside is never touched again.
    QCOMPARE(store.add(win(5)), std::nullopt);
    // Dropped before the checks that follow, which read files and change modes.
    user.reset();
    QCOMPARE(fileKind(f.file()), FileKind::Regular);
    QVERIFY(f.onDisk() == recordWith({win(5)}));
    const QString keptPath = QDir(f.path()).filePath(kept);
    // The file without permissions could not be read back otherwise. The result is not checked
    // because a dangling link has nothing whose mode could be changed.
    setMode(keptPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A FIFO would block the reading and a folder has no bytes, so only regular files are
    // compared.
    if (fileKind(keptPath) == FileKind::Regular)
        QCOMPARE(readAll(keptPath), bytes);
    // The add after the trouble put no second file aside.
    QCOMPARE(f.keptAside(), QStringList{kept});
    if (!target.isEmpty()) {
        // A link is kept aside as the link it is; what it points to is left as it was.
        QCOMPARE(QFileInfo(keptPath).symLinkTarget(), target);
        // Must still be missing for the dangling link: writing through it would have created the
        // target.
        QCOMPARE(QFileInfo::exists(target), !bytes.isEmpty());
        if (!bytes.isEmpty())
            QCOMPARE(readAll(target), bytes);
    }
}

void RecordStoreTest::fileBrokenWhileRunningIsKeptAsideAndWrittenAgain_data()
{
    QTest::addColumn<QString>("what"); // see putInPlace
    QTest::addColumn<QString>("problem");
    // The same shared start as in the start-up test, to which the known causes are added.
    const QString unreadable = texts::recordUnreadable(QString()).chopped(1);
    QTest::newRow("cut short") << "file" << texts::recordDamaged();
    QTest::newRow("replaced by a link to another's record")
        << "link" << unreadable + texts::isALink();
    QTest::newRow("replaced by a link to nothing")
        << "dangling link" << unreadable + texts::isALink();
    QTest::newRow("replaced by a FIFO") << "fifo" << unreadable + texts::notARegularFile();
}

void RecordStoreTest::fileBrokenWhileRunningIsKeptAsideAndWrittenAgain()
{
    QFETCH(QString, what);
    QFETCH(QString, problem);
    Folder f;
    QVERIFY(writeFile(f.file(), encodeRecord(recordWith({win(2), win(3)}))));
    RecordStore store(f.path());
    // The good file is loaded before it is broken, so the store knows two wins that the disk is
    // about to lose.
    QCOMPARE(store.load(), std::nullopt);
    QVERIFY(QFile::remove(f.file()));
    const QByteArray theirs = encodeRecord(recordWith({kLoss}));
    // The file case gets text cut off in the middle. The links get a valid record of one loss, so
    // that reading through the link would show in the result.
    const QString target =
        putInPlace(f, what, what == QLatin1String("file") ? "{\"format\": \"cromadix-rec" : theirs);
    const FifoWatch fifo(f.file());

    // The save looks at the file again before writing, which is when the change is noticed.
    const std::optional<QString> message = store.add(kLoss);
    QVERIFY(!fifo.readerSeen());
    QVERIFY(message);
    QVERIFY2(message->startsWith(problem), qPrintable(*message));
    QCOMPARE(f.keptAside().size(), 1);
    // What this run knew is written again, with the new game, into a file of its own.
    QCOMPARE(fileKind(f.file()), FileKind::Regular);
    // The two wins come from memory and the loss from this add. Had the link been followed, its
    // own loss would be here in their place.
    QVERIFY(f.onDisk() == recordWith({win(2), win(3), kLoss}));
    QVERIFY(store.record() == f.onDisk());
    if (what == QLatin1String("link"))
        QCOMPARE(readAll(target), theirs);
    // The new file must replace the link, not be written through it, which would have created the
    // target.
    if (what == QLatin1String("dangling link"))
        QVERIFY(!QFileInfo::exists(target));
}

void RecordStoreTest::fileThatCannotBeKeptAsideIsNeverWrittenOver()
{
    Folder f;
    QVERIFY(writeFile(f.file(), "dañado"));
    // Putting a file aside renames it, which needs a writable folder, so here the damaged file has
    // to stay where it is.
    QVERIFY(setMode(f.path(), kReadOnlyFolder));
    // Taken before the store exists, and compared at the end, so that any write, rename or new
    // file in between shows up.
    const auto before = snapshot(f.root.path());
    PlainUserAccess user;
    QVERIFY2(user.works(), "file access cannot be checked as a plain user here");

    RecordStore store(f.path());
    const std::optional<QString> message = store.load();
    QVERIFY(message);
    // With no other name to give, the message points to the record itself.
    QVERIFY2(message->startsWith(texts::recordDamaged()) && message->contains(f.file()),
             qPrintable(*message));
    QCOMPARE(store.add(win(6)), std::nullopt); // told already
    // The game counts in memory even though it was not saved.
    QVERIFY(store.record() == recordWith({win(6)}));
    // Clearing would write over the damaged file too, so it is refused with a message and the
    // figures stay as they were.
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
    QVERIFY2(user->works(), "file access cannot be checked as a plain user here");

    RecordStore store(f.path());
    // Reading needs no write permission, so there is nothing to tell until the first save.
    QCOMPARE(store.load(), std::nullopt);
    QVERIFY(store.record() == earlier);
    const std::optional<QString> message = store.add(win(7));
    QVERIFY(message);
    // The message must give both the folder and the cause, since the player has to act on them.
    QVERIFY2(message->contains(f.path()) && message->contains(texts::folderNotWritable()),
             qPrintable(*message));
    // The second failure has the same cause and is not told again.
    QCOMPARE(store.add(win(8)), std::nullopt);
    QVERIFY(store.record() == recordWith({win(2), kLoss, win(7), win(8)}));
    QVERIFY(snapshot(f.root.path()) == before);

    // Once the folder can be written again, the next game brings the waiting ones along.
    user.reset();
    // The mode changes while the plain user's access is dropped, and it is taken up again for the
    // save that has to succeed.
    QVERIFY(setMode(f.path(), kOpenFolder));
    user.emplace();
    QCOMPARE(store.add(kLoss), std::nullopt);
    // All three unsaved games are written in the order they ended, after the ones the file already
    // had.
    QVERIFY(f.onDisk() == recordWith({win(2), kLoss, win(7), win(8), kLoss}));
}

void RecordStoreTest::folderThatCannotBeCreated()
{
    Folder f;
    // A regular file where the parent folder should be makes creation fail whatever the
    // permissions, so this test needs no plain user.
    const QString blocker = f.root.filePath(QStringLiteral("un-archivo"));
    QVERIFY(writeFile(blocker, "no es una carpeta"));
    RecordStore store(blocker + QStringLiteral("/Cromadix"));
    QCOMPARE(store.load(), std::nullopt);
    const std::optional<QString> message = store.add(win(1, 0));
    QVERIFY(message);
    QVERIFY2(message->contains(texts::folderNotCreated()), qPrintable(*message));
    // The file in the way belongs to someone, so it must keep its content.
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
    // The second copy loaded an empty record, but its save reads the file first and so lands after
    // the first copy's win.
    QCOMPARE(second.add(kLoss), std::nullopt);
    QCOMPARE(first.add(win(4, 2000)), std::nullopt);
    // Streaks follow the order the games were written in.
    const PlayerRecord all = recordWith({win(3, 1000), kLoss, win(4, 2000)});
    QVERIFY(f.onDisk() == all);
    QVERIFY(first.record() == all);
    // A store learns of other games when it saves or rereads, so this one does not have the last
    // win yet.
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
    // onDisk gives an empty record for a missing file too, so this tells a cleared file from a
    // deleted one.
    QVERIFY(QFileInfo(f.file()).isFile());
    second.add(kLoss);
    // The second copy still had two wins in memory. Its save starts from the emptied file, so they
    // do not come back.
    QVERIFY(f.onDisk() == recordWith({kLoss}));
}

void RecordStoreTest::clearingThatFailsKeepsTheRecord()
{
    Folder f;
    const PlayerRecord earlier = recordWith({win(2), win(9)});
    QVERIFY(writeFile(f.file(), encodeRecord(earlier)));
    QVERIFY(setMode(f.path(), kReadOnlyFolder));
    PlainUserAccess user;
    QVERIFY2(user.works(), "file access cannot be checked as a plain user here");
    RecordStore store(f.path());
    store.load();
    const std::optional<QString> message = store.clear();
    QVERIFY(message);
    QVERIFY2(message->startsWith(QStringLiteral("No se pueden borrar")), qPrintable(*message));
    // Memory is emptied only if the file was; otherwise the figures would seem cleared and return
    // at the next start.
    QVERIFY(store.record() == earlier);
    QVERIFY(f.onDisk() == earlier);
}

void RecordStoreTest::busyLockIsWaitedForWithoutStopping()
{
    Folder f;
    QVERIFY(writeFile(f.file(), encodeRecord(recordWith({win(2)}))));
    RecordStore store(f.path());
    store.load();
    // An older copy of the game holds the file, as it took it then.
    std::optional<QLockFile> other(std::in_place, f.file() + QStringLiteral(".lock"));
    // A wait of 0 takes the lock at once or fails.
    QVERIFY(other->tryLock(0));

    // The game is kept, to be saved once the file is free: nothing said, nothing waited for.
    QCOMPARE(store.add(kLoss), std::nullopt);
    // Saying nothing does not mean saved here: waiting tells that games are still to be written.
    QVERIFY(store.waiting());
    QCOMPARE(store.add(win(3)), std::nullopt);
    QCOMPARE(store.retry(), std::nullopt);
    QVERIFY(f.onDisk() == recordWith({win(2)}));
    // Waiting games already show in the figures, although the file does not have them.
    QVERIFY(store.record() == recordWith({win(2), kLoss, win(3)}));
    // Destroying the lock object releases it, so the next retry can write both games.
    other.reset();
    QCOMPARE(store.retry(), std::nullopt);
    QVERIFY(!store.waiting());
    QVERIFY(f.onDisk() == recordWith({win(2), kLoss, win(3)}));

    // Held for longer than a save lasts: told once the wait is over, and the games kept for
    // the next save.
    FileLock held(f.file() + QStringLiteral(".lock"));
    // This time the lock is of the kind the store itself uses; the first half used the one from
    // Qt.
    QCOMPARE(held.tryLock(), FileLock::State::Held);
    QCOMPARE(store.add(win(4)), std::nullopt);
    std::optional<QString> message;
    // The store decides how long to wait and the loop only keeps asking, every 5 ms, until it
    // speaks or stops waiting.
    while (!message && store.waiting()) {
        QTest::qSleep(5);
        message = store.retry();
    }
    QVERIFY(message);
    QVERIFY2(message->contains(texts::recordBusy()), qPrintable(*message));
    // The wait is over although the last win is unsaved; the next save has to bring it along.
    QVERIFY(!store.waiting());
    QVERIFY(f.onDisk() == recordWith({win(2), kLoss, win(3)}));
}

void RecordStoreTest::lockThatIsNoFileGivesTheRealCause_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link") << "link";
}

void RecordStoreTest::lockThatIsNoFileGivesTheRealCause()
{
    QFETCH(QString, what);
    Folder f;
    const QString lock = f.file() + QStringLiteral(".lock");
    if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(lock));
    else if (what == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0644), 0);
    else
        QVERIFY(writeFile(f.root.filePath(QStringLiteral("otro")), "") &&
                QFile::link(f.root.filePath(QStringLiteral("otro")), lock));
    // Opening a FIFO to read blocks until someone writes, so the store has to notice what the lock
    // is without opening it that way.
    const FifoWatch fifo(lock);
    RecordStore store(f.path());
    QCOMPARE(store.load(), std::nullopt);

    const std::optional<QString> message = store.add(win(2));
    QVERIFY(message);
    // The message names the lock's path, not the record's, since that is what has to be removed.
    QVERIFY2(message->contains(texts::lockNotAFile(lock)), qPrintable(*message));
    // A lock that is not a file will not come free by itself, so waiting for it would be
    // pointless.
    QVERIFY(!store.waiting());
    QVERIFY(!fifo.readerSeen());
    // Without the lock nothing is written, not even a first record.
    QVERIFY(!QFileInfo::exists(f.file()));
    QVERIFY(store.record() == recordWith({win(2)}));
}

void RecordStoreTest::lockOfAKilledCopyIsFreeAndItsLeftoversGo()
{
    Folder f;
    RecordStore store(f.path());
    store.load();
    const QString lock = f.file() + QStringLiteral(".lock");
    // A copy killed while it held the lock: the system lets go of it with the process.
    QProcess holder;
    // The shell opens the lock as descriptor 9, locks it and says so. The last exec turns the
    // shell itself into sleep, so the process killed below is the one that holds the lock; a child
    // would outlive it and keep holding.
    holder.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral(R"(exec 9>>"$1" && flock -n 9 && echo held && exec sleep 60)"),
                  QStringLiteral("sh"), lock});
    // The word comes only after flock succeeded, so past this point the lock is surely held.
    QVERIFY(holder.waitForReadyRead(10'000));
    QCOMPARE(FileLock(lock).tryLock(), FileLock::State::Busy);
    holder.kill();
    // The lock is let go when the process is gone, so the test waits for that before it goes on.
    QVERIFY(holder.waitForFinished());

    // What older copies, which locked otherwise, left when killed: gone once old enough; one
    // that such a copy uses just now stays.
    for (const char *name :
         {"record.json.lock.rmlock.rmlock", "record.json.lock.rmlock.rmlock.rmlock"}) {
        QFile leftover(QDir(f.path()).filePath(QLatin1String(name)));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        // Dated a minute back, which has to count as old enough; the file written after the loop
        // keeps the present time and has to stay.
        QVERIFY(leftover.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
    }
    QVERIFY(writeFile(QDir(f.path()).filePath(QStringLiteral("record.json.lock.rmlock")), ""));

    // An ordinary save does the tidying, with no call of its own.
    QCOMPARE(store.add(win(4)), std::nullopt);
    QVERIFY(f.onDisk() == recordWith({win(4)}));
    // The list comes sorted by name. The store's own lock file stays in place after the save.
    QCOMPARE(QDir(f.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("record.json"), QStringLiteral("record.json.lock"),
                          QStringLiteral("record.json.lock.rmlock")}));
}

void RecordStoreTest::rereadBringsTheGamesOfOtherCopies()
{
    Folder f;
    RecordStore first(f.path()), second(f.path());
    first.load();
    second.load();
    QCOMPARE(first.add(win(2)), std::nullopt);
    QCOMPARE(second.add(kLoss), std::nullopt);
    // The store shows the file as it was at its own last save, until it rereads.
    QVERIFY(first.record() == recordWith({win(2)}));
    first.reread();
    QVERIFY(first.record() == recordWith({win(2), kLoss}));

    // A file that cannot be read just now changes nothing; one removed by hand starts afresh.
    QVERIFY(writeFile(f.file(), "dañado"));
    first.reread();
    QVERIFY(first.record() == recordWith({win(2), kLoss}));
    // The removal succeeding also shows that reread left the damaged file under its own name.
    QVERIFY(QFile::remove(f.file()));
    first.reread();
    QVERIFY(first.record() == PlayerRecord{});
}

// The same game ending in two copies (one resumed it from a file the other's count had not
// yet removed) counts once; clearing the figures keeps which games were counted.
void RecordStoreTest::aGameIsCountedOnceAcrossCopiesAndClearing()
{
    Folder f;
    RecordStore first(f.path()), second(f.path());
    QCOMPARE(first.load(), std::nullopt);
    QCOMPARE(second.load(), std::nullopt);
    GameEnd end = win(3, 1000);
    end.gameId = newGameId();
    QCOMPARE(first.add(end), std::nullopt);
    QVERIFY(first.counted(end.gameId));
    QVERIFY(!second.counted(end.gameId)); // not read since
    // The save reads the file, finds the identity there and leaves the count alone. That is no
    // error, so there is no message.
    QCOMPARE(second.add(end), std::nullopt);
    QCOMPARE(f.onDisk().won(), 1);
    QCOMPARE(f.onDisk().played(), 1);
    // After the save the second copy has the first one's count and none of its own on top.
    QCOMPARE(second.record().played(), 1);

    QCOMPARE(first.clear(), std::nullopt);
    QCOMPARE(f.onDisk().played(), 0);
    // The identity has to outlive the clearing, or a copy still holding this game could put it
    // back into the emptied figures.
    QVERIFY(f.onDisk().hasCounted(end.gameId));
    // A store that starts now has no memory of the game, so what it knows must come from the file.
    RecordStore third(f.path());
    QCOMPARE(third.load(), std::nullopt);
    QVERIFY(third.counted(end.gameId));
    QCOMPARE(third.add(end), std::nullopt);
    QCOMPARE(f.onDisk().played(), 0);
}

// A core application without a GUI is enough, so the tests need no display.
QTEST_GUILESS_MAIN(RecordStoreTest)
#include "tst_record_store.moc"
