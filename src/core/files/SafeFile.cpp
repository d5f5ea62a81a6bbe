// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include "FolderSync.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cromadix
{

namespace
{

QString systemReason(int error)
{
    return qt_error_string(error);
}

// Closes on every way out.
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd;
};

// Writes all of |bytes| to |fd| and syncs it: 0, or the system's error.
int writeAllAndSync(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EINTR)
            return errno;
        if (n > 0)
            done += n;
    }
    return ::fsync(fd) != 0 ? errno : 0;
}

} // namespace

QString writeAtomically(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = target + ".new";
    // A file left by a run killed while writing, whatever it is, goes first; O_EXCL then
    // refuses anything put there since, a link included.
    if (::unlink(temp.constData()) != 0 && errno != ENOENT)
        return systemReason(errno);
    int error = 0;
    {
        const Descriptor out(
            ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (out.fd < 0)
            return systemReason(errno);
        error = writeAllAndSync(out.fd, bytes);
    }
    if (!error && ::rename(temp.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temp.constData());
        return systemReason(error);
    }
    // The rename itself reaches the disk with its folder.
    syncFolderOf(path);
    return {};
}

QString overwriteInPlace(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const Descriptor out(
        ::open(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (out.fd < 0)
        return systemReason(errno);
    struct stat st {
    };
    if (::fstat(out.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return systemReason(EINVAL);
    if (::ftruncate(out.fd, 0) != 0)
        return systemReason(errno);
    const int error = writeAllAndSync(out.fd, bytes);
    return error ? systemReason(error) : QString();
}

QString removeFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0) {
        if (errno != ENOENT)
            return systemReason(errno);
        return {};
    }
    syncFolderOf(path);
    return {};
}

} // namespace cromadix
