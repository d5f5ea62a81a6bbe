#include "GameKeeper.h"

#include "SafeFile.h"
#include "SavedGame.h"
#include "Texts.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
    : QObject(parent), folder_(folder), path_(QDir(folder).filePath(QStringLiteral("game.json")))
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
    if (lock_ >= 0)
        ::close(lock_); // the file stays: removing it could part two copies' locks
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
    // The system's own lock: held by the open file, given back when this run ends however it
    // ends, and nothing written or synced to take it.
    const QByteArray name = QFile::encodeName(path_ + QStringLiteral(".lock"));
    lock_ = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock_ < 0)
        return std::nullopt;
    if (::flock(lock_, LOCK_EX | LOCK_NB) == 0) {
        ownership_ = Ownership::Owner;
        return std::nullopt;
    }
    const int error = errno;
    ::close(lock_);
    lock_ = -1;
    if (error == EWOULDBLOCK) {
        ownership_ = Ownership::Other;
        return texts::gameKeptByAnotherCopy();
    }
    return std::nullopt;
}

GameKeeper::Loaded GameKeeper::load()
{
    Loaded loaded;
    FileRead file = readPlainFile(path_, kMaxFileBytes);
    if (file.state == FileRead::Missing)
        return loaded; // nothing is taken until a game needs keeping
    // Another copy keeps its game there, or the folder cannot be used: this one starts afresh
    // and keeps nothing.
    loaded.message = own();
    if (ownership_ != Ownership::Owner)
        return loaded;
    file = readPlainFile(path_, kMaxFileBytes); // as it is now that this run holds it
    QString problem;
    QString kind = QStringLiteral("corrupt");
    switch (file.state) {
    case FileRead::Missing:
        return loaded;
    case FileRead::Read: {
        const DecodedGame decoded = decodeGame(file.bytes);
        if (decoded.state == SavedGameState::Good) {
            loaded.game = decoded.game;
            written_ = true;
            return loaded;
        }
        if (decoded.state == SavedGameState::Newer) {
            problem = texts::gameNewer();
            kind = QStringLiteral("newer");
        } else {
            problem = texts::gameDamaged();
        }
        break;
    }
    case FileRead::NotAFile:
        problem = texts::gameNotAFile();
        kind = QStringLiteral("notafile");
        break;
    case FileRead::TooLarge:
        problem = texts::gameDamaged();
        break;
    case FileRead::Unreadable:
        problem = texts::gameUnreadable(file.reason);
        kind = QStringLiteral("unreadable");
        break;
    }
    if (const auto kept = setAside(path_, kind)) {
        loaded.message = texts::gameKeptAside(problem, native(*kept));
    } else {
        // Never written over: this run keeps nothing.
        ownership_ = Ownership::Unusable;
        ::close(lock_);
        lock_ = -1;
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
