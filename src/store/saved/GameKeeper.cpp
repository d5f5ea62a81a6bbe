// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameKeeper.h"

#include "KeptGameTexts.h"
#include "SafeFile.h"
#include "SavedGame.h"

#include <QDir>

namespace cromadix
{

namespace
{

// A game is a few hundred bytes; a name typed at the name box's full length stays well within.
constexpr qint64 kMaxFileBytes = 256 * 1024;

} // namespace

GameKeeper::GameKeeper(const QString &folder, QObject *parent)
    : QObject(parent), folder_(folder), path_(QDir(folder).filePath(QStringLiteral("game.json"))),
      lock_(path_ + QStringLiteral(".lock"))
{
}

GameKeeper::~GameKeeper()
{
    if (writer_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        writer_.join(); // after the last job
    }
    // The lock file stays when its lock goes with lock_: removing it could part two copies' locks.
}

// A folder that cannot be made is left to the record to tell, which keeps its file there too; a
// lock that cannot be taken is told here, once, with its reason. The game then goes on as it did
// before games were kept, closing it counting as leaving it.
std::optional<QString> GameKeeper::own()
{
    if (ownership_ != Ownership::Unknown)
        return std::nullopt;
    ownership_ = Ownership::Unusable;
    if (!QDir().mkpath(folder_))
        return std::nullopt;
    switch (lock_.tryLock()) {
    case FileLock::State::Held:
        ownership_ = Ownership::Owner;
        return std::nullopt;
    case FileLock::State::Busy:
        ownership_ = Ownership::Other;
        return texts::gameKeptByAnotherCopy();
    case FileLock::State::Failed:
        break;
    }
    return texts::gameLockFailed(native(folder_), lock_.failure());
}

GameKeeper::Loaded GameKeeper::load(const std::function<bool(const QString &)> &counted)
{
    Loaded loaded;
    FileBytes file = readOwnFile(path_, kMaxFileBytes);
    if (file.kind == FileKind::Missing)
        return loaded; // nothing is taken until a game needs keeping
    // Another copy keeps its game there, or the folder cannot be used: this one starts afresh
    // and keeps nothing.
    loaded.message = own();
    if (ownership_ == Ownership::Unusable && loaded.message)
        *loaded.message += QLatin1Char(' ') + texts::gameLeftAsItWas();
    if (ownership_ != Ownership::Owner)
        return loaded;
    file = readOwnFile(path_, kMaxFileBytes); // as it is now that this run holds it
    QString problem = texts::gameDamaged();
    AsideReason aside = AsideReason::Damaged;
    switch (file.kind) {
    case FileKind::Missing:
        return loaded;
    case FileKind::Regular: {
        if (!file.read) {
            problem = texts::gameUnreadable(file.reason);
            aside = AsideReason::Unreadable;
            break;
        }
        if (file.bytes.size() > kMaxFileBytes)
            break; // no game is that long: damaged
        const DecodedGame decoded = decodeGame(file.bytes);
        if (decoded.state == SavedGameState::Good && counted && !decoded.game.id.isEmpty() &&
            counted(decoded.game.id)) {
            // Counted, then killed before its file went: it ended, and is not played again.
            // Should it stay, the next change replaces it.
            written_ = !removeFile(path_).isEmpty();
            return loaded;
        }
        if (decoded.state == SavedGameState::Good) {
            loaded.game = decoded.game;
            written_ = true;
            return loaded;
        }
        if (decoded.state == SavedGameState::Stale) {
            // The player was told when its newer state could not be written.
            written_ = !removeFile(path_).isEmpty();
            return loaded;
        }
        if (decoded.state == SavedGameState::Newer) {
            problem = texts::gameNewer();
            aside = AsideReason::Newer;
        }
        break;
    }
    case FileKind::Link:
    case FileKind::Folder:
    case FileKind::Other:
    case FileKind::Unknown:
        problem = file.kind == FileKind::Unknown ? texts::gameUnreadable(file.reason)
                                                 : texts::gameNotAFile();
        aside = asideReasonFor(file.kind);
        break;
    }
    if (const auto kept = keepAside(path_, aside)) {
        loaded.message = texts::gameKeptAside(problem, native(*kept));
    } else {
        // Never written over: this run keeps nothing.
        ownership_ = Ownership::Unusable;
        lock_.release();
        loaded.message = texts::gameLeftAlone(problem, native(path_));
    }
    return loaded;
}

std::optional<QString> GameKeeper::keep(const std::optional<GameSnapshot> &game)
{
    if (!game && !written_)
        return std::nullopt; // nothing kept, nothing to remove
    std::optional<QString> message = own();
    if (ownership_ != Ownership::Owner)
        return message;
    written_ = game.has_value();
    Job job;
    if (game)
        job.bytes = encodeGame(*game);
    {
        const std::lock_guard lock(mutex_);
        pending_ = std::move(job);
    }
    if (!writer_.joinable())
        writer_ = std::thread([this] { run(); });
    wake_.notify_one();
    return message;
}

void GameKeeper::flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

bool GameKeeper::keeping()
{
    const std::lock_guard lock(mutex_);
    return ownership_ == Ownership::Owner && lastFailure_ != Failure::OlderGone;
}

void GameKeeper::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_)
            return; // stopping, and nothing left to write
        const Job job = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        const Done done = perform(job);
        lock.lock();
        busy_ = false;
        lastFailure_ = done.failure;
        // Once, unless what closing now means has changed since the player was told.
        const bool tell = done.failure != Failure::None &&
                          std::exchange(failureTold_, done.failure) != done.failure;
        idle_.notify_all();
        if (tell) {
            lock.unlock();
            emit failed(done.message);
            lock.lock();
        }
    }
}

GameKeeper::Done GameKeeper::perform(const Job &job) const
{
    if (!job.bytes) {
        const QString failure = removeFile(path_);
        if (failure.isEmpty())
            return {};
        return {Failure::OlderStays, texts::gameNotRemoved(native(folder_), failure)};
    }
    const QString failure = writeAtomically(path_, *job.bytes);
    if (failure.isEmpty())
        return {};
    // The older state must not come back as the game the player left: removed, or where
    // nothing can be removed (a folder that cannot be written), marked stale in place.
    if (removeFile(path_).isEmpty() || overwriteInPlace(path_, encodeStaleMark()).isEmpty())
        return {Failure::OlderGone, texts::gameNotKept(native(folder_), failure)};
    return {Failure::OlderStays, texts::gameKeptOlder(native(folder_), failure)};
}

} // namespace cromadix
