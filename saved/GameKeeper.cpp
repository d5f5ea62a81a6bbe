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

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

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

// A folder that cannot be made or written is left to the record to tell, which keeps its file
// there too: the game then goes on as it did before games were kept, closing it counting as
// leaving it.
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
    return std::nullopt;
}

GameKeeper::Loaded GameKeeper::load()
{
    Loaded loaded;
    FileBytes file = readOwnFile(path_, kMaxFileBytes);
    if (file.kind == FileKind::Missing)
        return loaded; // nothing is taken until a game needs keeping
    // Another copy keeps its game there, or the folder cannot be used: this one starts afresh
    // and keeps nothing.
    loaded.message = own();
    if (ownership_ != Ownership::Owner)
        return loaded;
    file = readOwnFile(path_, kMaxFileBytes); // as it is now that this run holds it
    QString problem = texts::gameDamaged();
    QString kind = QStringLiteral("corrupt");
    switch (file.kind) {
    case FileKind::Missing:
        return loaded;
    case FileKind::Regular: {
        if (!file.read) {
            problem = texts::gameUnreadable(file.reason);
            kind = QStringLiteral("unreadable");
            break;
        }
        if (file.bytes.size() > kMaxFileBytes)
            break; // no game is that long: damaged
        const DecodedGame decoded = decodeGame(file.bytes);
        if (decoded.state == SavedGameState::Good) {
            loaded.game = decoded.game;
            written_ = true;
            return loaded;
        }
        if (decoded.state == SavedGameState::Newer) {
            problem = texts::gameNewer();
            kind = QStringLiteral("newer");
        }
        break;
    }
    case FileKind::Link:
    case FileKind::Other:
        problem = texts::gameNotAFile();
        kind = QStringLiteral("notafile");
        break;
    case FileKind::Unknown:
        problem = texts::gameUnreadable(file.reason);
        kind = QStringLiteral("unreadable");
        break;
    }
    if (const auto kept = keepAside(path_, kind)) {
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
    return ownership_ == Ownership::Owner && !lastFailed_;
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
        const QString failure = perform(job);
        lock.lock();
        busy_ = false;
        lastFailed_ = !failure.isEmpty();
        const bool tell = !failure.isEmpty() && !std::exchange(failureTold_, true);
        idle_.notify_all();
        if (tell) {
            lock.unlock();
            emit failed(texts::gameNotKept(native(folder_), failure));
            lock.lock();
        }
    }
}

QString GameKeeper::perform(const Job &job) const
{
    return job.bytes ? writeAtomically(path_, *job.bytes) : removeFile(path_);
}

} // namespace cromadix
