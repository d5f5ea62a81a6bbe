#include "RecordStore.h"

#include "RecordFile.h"
#include "Texts.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

namespace cromadix
{

namespace
{

// A record is a few hundred bytes; anything far larger is not one.
constexpr qint64 kMaxFileBytes = 64 * 1024;
// Another copy of the game holds the lock for a few milliseconds at most.
constexpr int kLockWaitMs = 3000;

// A copy killed between creating the lock file and writing its name into it leaves a lock
// that tells no owner: taken over once it is this old. A live owner cannot lose its lock so:
// it holds it with the system's own lock too, which QLockFile checks before removing one.
constexpr int kStaleLockMs = 1000;

// Tries often, at slightly random moments: QLockFile's own waiting doubles its pauses, and
// copies saving one after another could then take every turn from it. A lock left by a
// copy that was killed is taken over.
bool takeLock(QLockFile &lock)
{
    lock.setStaleLockTime(kStaleLockMs);
    const QDeadlineTimer deadline(kLockWaitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(2 + QRandomGenerator::global()->bounded(8));
    }
    return true;
}

struct FileRead {
    enum State { Missing, Good, Damaged, Newer, Unreadable } state = Missing;
    PlayerRecord record;
    QString reason; // why it could not be read
};

FileRead readRecordFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileRead::Unreadable, {}, file.errorString()};
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {FileRead::Unreadable, {}, file.errorString()};
    if (bytes.size() > kMaxFileBytes)
        return {FileRead::Damaged, {}, {}};
    const DecodedRecord decoded = decodeRecord(bytes);
    switch (decoded.state) {
    case RecordFileState::Good:
        return {FileRead::Good, decoded.record, {}};
    case RecordFileState::Newer:
        return {FileRead::Newer, {}, {}};
    case RecordFileState::Damaged:
        break;
    }
    return {FileRead::Damaged, {}, {}};
}

bool usable(const FileRead &file)
{
    return file.state == FileRead::Missing || file.state == FileRead::Good;
}

// The word in the name a file is kept aside under.
QString asideKind(const FileRead &file)
{
    switch (file.state) {
    case FileRead::Newer:
        return QStringLiteral("newer");
    case FileRead::Unreadable:
        return QStringLiteral("unreadable");
    default:
        return QStringLiteral("corrupt");
    }
}

QString problemOf(const FileRead &file)
{
    switch (file.state) {
    case FileRead::Newer:
        return texts::recordNewer();
    case FileRead::Unreadable:
        return texts::recordUnreadable(file.reason);
    default:
        return texts::recordDamaged();
    }
}

QString lockFailure(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::LockFailedError:
        return texts::recordBusy();
    case QLockFile::PermissionError:
        return texts::folderNotWritable();
    default:
        return texts::lockNotCreated();
    }
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

std::optional<QString> joined(const std::optional<QString> &first, const QString &second)
{
    return first ? *first + QStringLiteral("\n\n") + second : second;
}

} // namespace

RecordStore::RecordStore(const QString &folder)
    : folder_(folder), path_(QDir(folder).filePath(QStringLiteral("record.json")))
{
}

QString RecordStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::optional<QString> RecordStore::load()
{
    FileRead file = readRecordFile(path_);
    std::optional<QString> message;
    if (!usable(file)) {
        // Read once more under the lock: another copy of the game may be replacing it just now.
        QLockFile lock(path_ + QStringLiteral(".lock"));
        if (takeLock(lock)) {
            file = readRecordFile(path_);
            if (!usable(file)) {
                if (const auto kept = keepAside(asideKind(file))) {
                    message = texts::recordKeptAside(problemOf(file), native(*kept));
                    file = {};
                }
            }
        }
        if (!usable(file)) {
            readOnly_ = true;
            message = texts::recordLeftAlone(problemOf(file), native(path_));
        }
    }
    onDisk_ = file.record;
    current_ = onDisk_;
    for (const GameEnd &end : pending_)
        current_.add(end);
    return message;
}

std::optional<QString> RecordStore::add(const GameEnd &end)
{
    pending_.push_back(end);
    current_.add(end);
    if (readOnly_) // told at start-up
        return std::nullopt;
    const Saved saved = save(false);
    if (saved.ok || failureTold_)
        return saved.notice;
    failureTold_ = true;
    return joined(saved.notice, texts::recordNotSaved(native(folder_), saved.failure));
}

std::optional<QString> RecordStore::clear()
{
    if (readOnly_)
        return texts::recordNotCleared(native(folder_), texts::recordUnusable());
    const Saved saved = save(true);
    if (!saved.ok)
        return joined(saved.notice, texts::recordNotCleared(native(folder_), saved.failure));
    return saved.notice;
}

RecordStore::Saved RecordStore::save(bool clearing)
{
    Saved saved;
    if (!QDir().mkpath(folder_)) {
        saved.failure = texts::folderNotCreated();
        return saved;
    }
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!takeLock(lock)) {
        saved.failure = lockFailure(lock.error());
        return saved;
    }

    const FileRead file = readRecordFile(path_);
    PlayerRecord next = file.record; // a file removed by hand starts the record afresh
    if (!usable(file)) {
        // Broken since it was last read: kept aside, and what this run knew written again.
        const auto kept = keepAside(asideKind(file));
        if (!kept) {
            saved.failure = texts::recordUnusable();
            return saved;
        }
        saved.notice = texts::recordKeptAsideRewritten(problemOf(file), native(*kept));
        next = onDisk_;
    }
    if (clearing)
        next = {};
    else
        for (const GameEnd &end : pending_)
            next.add(end);

    const QByteArray bytes = encodeRecord(next);
    QSaveFile out(path_);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() ||
        !out.commit()) {
        saved.failure = out.errorString();
        return saved;
    }
    onDisk_ = next;
    pending_.clear();
    current_ = next;
    saved.ok = true;
    return saved;
}

std::optional<QString> RecordStore::keepAside(const QString &kind)
{
    const QString stem = path_ + QLatin1Char('.') + kind + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = stem + QLatin1Char('-') + QString::number(n);
    if (!QDir().rename(path_, name))
        return std::nullopt;
    return name;
}

} // namespace cromadix
