// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordStore.h"

#include "FileTexts.h"
#include "OwnFile.h"
#include "RecordFile.h"
#include "RecordTexts.h"
#include "SafeFile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

namespace cromadix
{

namespace
{

// Old copies of the game took the lock with QLockFile, which leaves "record.json.lock.rmlock"
// (and longer) behind when killed at the wrong moment. Gone once this old: a live one lasts
// milliseconds.
constexpr qint64 kLeftoverLockAgeMs = 10'000;

// At start-up only, before the window: waits for a copy that is replacing the file just now.
bool waitForLock(FileLock &lock)
{
    return lock.lockWithin(RecordStore::kLockPatienceMs) == FileLock::State::Held;
}

struct FileRead {
    enum State { Missing, Good, Damaged, Newer, Unreadable } state = Missing;
    PlayerRecord record;
    QString reason;                           // why it could not be read
    AsideReason aside = AsideReason::Damaged; // the name it is kept aside under
};

// Never follows a link nor opens anything but a regular file: a FIFO would block start-up.
FileRead readRecordFile(const QString &path)
{
    const FileBytes file = readOwnFile(path, kRecordMaxBytes);
    switch (file.kind) {
    case FileKind::Missing:
        return {};
    case FileKind::Link:
    case FileKind::Folder:
    case FileKind::Other:
    case FileKind::Unknown: {
        const QString problem = kindProblem(file.kind);
        return {FileRead::Unreadable,
                {},
                problem.isEmpty() ? file.reason : problem,
                asideReasonFor(file.kind)};
    }
    case FileKind::Regular:
        break;
    }
    if (!file.read)
        return {FileRead::Unreadable, {}, file.reason, AsideReason::Unreadable};
    if (file.bytes.size() > kRecordMaxBytes)
        return {FileRead::Damaged, {}, {}};
    const DecodedRecord decoded = decodeRecord(file.bytes);
    switch (decoded.state) {
    case RecordFileState::Good:
        return {FileRead::Good, decoded.record, {}};
    case RecordFileState::Newer:
        return {FileRead::Newer, {}, {}, AsideReason::Newer};
    case RecordFileState::Damaged:
        break;
    }
    return {FileRead::Damaged, {}, {}};
}

bool usable(const FileRead &file)
{
    return file.state == FileRead::Missing || file.state == FileRead::Good;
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
        FileLock lock(lockPath());
        if (waitForLock(lock)) {
            file = readRecordFile(path_);
            if (!usable(file)) {
                if (const auto kept = keepAside(path_, file.aside)) {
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

void RecordStore::reread()
{
    if (readOnly_)
        return;
    const FileRead file = readRecordFile(path_);
    if (!usable(file))
        return;
    onDisk_ = file.record; // a file removed by hand starts the record afresh, as a save does
    current_ = onDisk_;
    for (const GameEnd &end : pending_)
        current_.add(end);
}

std::optional<QString> RecordStore::add(const GameEnd &end)
{
    pending_.push_back(end);
    current_.add(end);
    if (readOnly_ || waiting()) // told at start-up; or carried by the save that waits
        return std::nullopt;
    return attempt();
}

std::optional<QString> RecordStore::clear()
{
    if (readOnly_)
        return texts::recordNotCleared(native(folder_), texts::recordUnusable());
    clearAt_ = pending_.size();
    if (waiting())
        return std::nullopt;
    return attempt();
}

std::optional<QString> RecordStore::retry()
{
    return waiting() ? attempt() : std::nullopt;
}

std::optional<QString> RecordStore::finish()
{
    std::optional<QString> message;
    while (waiting()) {
        QThread::msleep(2 + QRandomGenerator::global()->bounded(8));
        if (const auto said = attempt())
            message = said;
    }
    return message;
}

std::optional<QString> RecordStore::attempt()
{
    const Saved saved = save();
    if (saved.busy) {
        if (!waitingUntil_)
            waitingUntil_ = QDeadlineTimer(kLockPatienceMs);
        if (!waitingUntil_->hasExpired())
            return std::nullopt;
    }
    waitingUntil_.reset();
    if (saved.ok)
        return saved.notice;
    if (clearAt_) {
        clearAt_.reset();
        return joined(saved.notice, texts::recordNotCleared(native(folder_), saved.failure));
    }
    if (failureTold_)
        return saved.notice;
    failureTold_ = true;
    return joined(saved.notice, texts::recordNotSaved(native(folder_), saved.failure));
}

RecordStore::Saved RecordStore::save()
{
    Saved saved;
    if (!QDir().mkpath(folder_)) {
        saved.failure = texts::folderNotCreated();
        return saved;
    }
    FileLock lock(lockPath());
    switch (lock.tryLock()) {
    case FileLock::State::Held:
        break;
    case FileLock::State::Busy:
        saved.busy = true;
        saved.failure = texts::recordBusy();
        return saved;
    case FileLock::State::Failed:
        saved.failure = lock.failure();
        return saved;
    }
    removeLeftoverLocks();

    const FileRead file = readRecordFile(path_);
    PlayerRecord next = file.record; // a file removed by hand starts the record afresh
    if (!usable(file)) {
        // Broken since it was last read: kept aside, and what this run knew written again.
        const auto kept = keepAside(path_, file.aside);
        if (!kept) {
            saved.failure = texts::recordUnusable();
            return saved;
        }
        saved.notice = texts::recordKeptAsideRewritten(problemOf(file), native(*kept));
        next = onDisk_;
    }
    if (clearAt_) { // the figures go; which games were counted stays true
        PlayerRecord empty;
        empty.counted = next.counted;
        next = empty;
    }
    for (std::size_t i = clearAt_.value_or(0); i < pending_.size(); ++i)
        next.add(pending_[i]);

    const QString failure = writeAtomically(path_, encodeRecord(next));
    if (!failure.isEmpty()) {
        saved.failure = failure;
        return saved;
    }
    onDisk_ = next;
    pending_.clear();
    clearAt_.reset();
    current_ = next;
    saved.ok = true;
    return saved;
}

void RecordStore::removeLeftoverLocks() const
{
    const QDir folder(folder_);
    const QString pattern = QFileInfo(lockPath()).fileName() + QStringLiteral(".rmlock*");
    const QDateTime old = QDateTime::currentDateTimeUtc().addMSecs(-kLeftoverLockAgeMs);
    for (const QFileInfo &entry :
         folder.entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!entry.isSymLink() && entry.lastModified().toUTC() < old)
            QFile::remove(entry.filePath());
    }
}

} // namespace cromadix
