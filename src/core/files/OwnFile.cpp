// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OwnFile.h"

#include "FileTexts.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cromadix
{

namespace
{

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Can answer Link only for a mode from lstat; fstat on an open file never reports one.
FileKind kindOfMode(mode_t mode)
{
    if (S_ISLNK(mode))
        return FileKind::Link;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    return S_ISREG(mode) ? FileKind::Regular : FileKind::Other;
}

FileKind kindOf(const QString &path, int &error)
{
    struct stat st {
    };
    if (::lstat(encoded(path).constData(), &st) != 0) {
        error = errno;
        // ENOTDIR means a parent in the path is not a folder, so nothing can stand at the path.
        // Other errors, such as a folder that may not be searched, leave the question open as
        // Unknown, with the code in error.
        return error == ENOENT || error == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
    }
    return kindOfMode(st.st_mode);
}

} // namespace

FileKind fileKind(const QString &path)
{
    int error = 0;
    return kindOf(path, error);
}

// Empty for kinds that are no problem in themselves, and for Unknown, where the reason has to come
// from the failed call.
QString kindProblem(FileKind kind)
{
    switch (kind) {
    case FileKind::Link:
        return texts::isALink();
    case FileKind::Folder:
    case FileKind::Other:
        return texts::notARegularFile();
    case FileKind::Missing:
    case FileKind::Regular:
    case FileKind::Unknown:
        break;
    }
    return {};
}

QString asideWord(AsideReason reason)
{
    switch (reason) {
    case AsideReason::Newer:
        return QStringLiteral("newer");
    case AsideReason::Unreadable:
        return QStringLiteral("unreadable");
    case AsideReason::NotAFile:
        return QStringLiteral("notafile");
    case AsideReason::Damaged:
        break;
    }
    return QStringLiteral("corrupt");
}

// Meant for kinds other than Regular and Missing, which would also come out as NotAFile.
AsideReason asideReasonFor(FileKind kind)
{
    return kind == FileKind::Unknown ? AsideReason::Unreadable : AsideReason::NotAFile;
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The caller must look at kind, then read, then the size. Regular with read false means the file
// is there but could not be opened or read, with reason saying why.
FileBytes readOwnFile(const QString &path, qint64 maxBytes)
{
    FileBytes out;
    int error = 0;
    out.kind = kindOf(path, error);
    if (out.kind == FileKind::Unknown)
        out.reason = qt_error_string(error);
    if (out.kind != FileKind::Regular)
        return out;
    // Checked again on the open file: something else may have been put there in between.
    const int fd =
        ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        // Gone since the lstat is Missing and a link put there since is Link; a refusal such as
        // EACCES keeps Regular, so the caller sees a file it cannot read.
        out.kind = error == ENOENT  ? FileKind::Missing
                   : error == ELOOP ? FileKind::Link
                                    : FileKind::Regular;
        out.reason = qt_error_string(error);
        return out;
    }
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // st starts zeroed, so a failed fstat comes out as Other.
        out.kind = S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::Other;
        return out;
    }
    // One byte over the limit lets the caller tell a file that fits from one too long: with a
    // limit of 100, a 100-byte file gives 100 bytes and any longer one gives 101.
    out.bytes.resize(maxBytes + 1);
    qint64 done = 0;
    while (done < out.bytes.size()) {
        const ssize_t n = ::read(fd, out.bytes.data() + done, size_t(out.bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // The reason is taken before close, which may change errno.
            out.reason = qt_error_string(errno);
            ::close(fd);
            out.bytes.clear();
            return out;
        }
        if (n == 0)
            break;
        done += n;
    }
    ::close(fd);
    out.bytes.truncate(done);
    out.read = true;
    return out;
}

// Moves the file to a free name in the same folder, such as game.json.corrupt- followed by date
// and time, and returns that name. On nothing returned, the file was not moved and the caller must
// not write over it.
std::optional<QString> keepAside(const QString &path, AsideReason reason)
{
    const QString stem = path + QLatin1Char('.') + asideWord(reason) + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; fileKind(name) != FileKind::Missing; ++n) {
        if (n > 1000)
            return std::nullopt; // something fills the folder with such names: leave it be
        name = stem + QLatin1Char('-') + QString::number(n);
    }
    if (!QDir().rename(path, name))
        return std::nullopt;
    return name;
}

FileLock::~FileLock()
{
    release();
}

// Closing the descriptor drops the flock with it. Calling this again, or without a lock, does
// nothing.
void FileLock::release()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    held_ = false;
}

// May be called repeatedly: after Busy the descriptor stays open, so the next call goes straight
// to flock. Only Failed sets failure_.
FileLock::State FileLock::tryLock()
{
    if (held_)
        return State::Held;
    if (fd_ < 0) {
        // Anything but a plain file there is not opened at all, not even for a moment.
        struct stat there {
        };
        if (::lstat(encoded(path_).constData(), &there) == 0 && !S_ISREG(there.st_mode)) {
            failure_ = texts::lockNotAFile(native(path_));
            return State::Failed;
        }
        // Opened for reading alone, which the lock needs no more, and never waiting on a FIFO.
        fd_ = ::open(encoded(path_).constData(),
                     O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            // Saved at once, since building the texts below may change errno.
            const int error = errno;
            if (error == ELOOP || error == EISDIR)
                failure_ = texts::lockNotAFile(native(path_));
            else if (error == EACCES || error == EPERM || error == EROFS)
                failure_ = texts::folderNotWritable();
            else
                failure_ = texts::lockNotCreated(qt_error_string(error));
            return State::Failed;
        }
        struct stat st {
        };
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            failure_ = texts::lockNotAFile(native(path_));
            return State::Failed;
        }
    }
    // LOCK_NB makes flock return at once when another open of the file holds the lock, so waiting
    // is left to lockWithin.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return State::Held;
    }
    // An interrupted call says nothing about the lock, so it counts as Busy and lockWithin tries
    // again.
    if (errno == EWOULDBLOCK || errno == EINTR)
        return State::Busy;
    failure_ = texts::lockNotCreated(qt_error_string(errno));
    return State::Failed;
}

FileLock::State FileLock::lockWithin(int patienceMs)
{
    const QDeadlineTimer deadline(patienceMs);
    for (;;) {
        const State state = tryLock();
        // The deadline is looked at after a try, so a patience of 0 still makes one attempt.
        // Failed ends the wait early.
        if (state != State::Busy || deadline.hasExpired())
            return state;
        // Sleeps 2 to 9 ms, at random so that waiting copies do not keep trying in step.
        QThread::msleep(2 + QRandomGenerator::global()->bounded(8));
    }
}

} // namespace cromadix
