/*
 * Reads, replaces, removes and renames small files by path, acting on a link at the final name
 * itself, not on what it points to. No state is shared between calls: each function takes a path,
 * makes its system calls and hands back the outcome by value, as a FileRead, a reason text that is
 * empty on success, or an optional name. A replacement is built in a sibling ending in ".new" and
 * renamed over the target as the last step that can fail, so an earlier failure leaves the old
 * file whole. Two writers to one path would share that sibling, so callers must take turns.
 */
#include "SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// Errors other than ENOENT count as existing, so setAside picks a name only once it is known to be
// free. A dangling link counts too, since lstat looks at the link itself.
bool exists(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 || errno != ENOENT;
}

// Closes on every way out.
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // A copy would close the same descriptor number twice, perhaps after another open had reused
    // it.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd;
};

} // namespace

FileRead readPlainFile(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR
                   ? FileRead{}
                   : FileRead{FileRead::Unreadable, {}, systemReason(errno)};
    if (!S_ISREG(st.st_mode))
        return {FileRead::NotAFile, {}, {}};
    // No link followed, and a pipe put there since never waited on.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.fd < 0)
        return errno == ELOOP ? FileRead{FileRead::NotAFile, {}, {}}
                              : FileRead{FileRead::Unreadable, {}, systemReason(errno)};
    // The path may have changed since lstat, so the type is checked again on the descriptor that
    // will be read.
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return {FileRead::NotAFile, {}, {}};
    if (st.st_size > maxBytes)
        return {FileRead::TooLarge, {}, {}};
    QByteArray bytes;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {FileRead::Unreadable, {}, systemReason(errno)};
        if (n == 0)
            break;
        bytes.append(chunk, n);
        // The size was checked before reading, but the file can grow meanwhile; this keeps the
        // buffer to at most one chunk over the limit.
        if (bytes.size() > maxBytes)
            return {FileRead::TooLarge, {}, {}};
    }
    return {FileRead::Read, bytes, {}};
}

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
        // A write may take only part of the bytes, so the next starts at done: with 10 bytes and 4
        // taken, it sends the last 6. An interrupted write sets no error and is tried again.
        for (qsizetype done = 0; done < bytes.size() && !error;) {
            const ssize_t n =
                ::write(out.fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno != EINTR)
                error = errno;
            else if (n > 0)
                done += n;
        }
        // The bytes must be on the disk before the rename, or a power cut could leave the new name
        // on an empty or partial file.
        if (!error && ::fsync(out.fd) != 0)
            error = errno;
    }
    if (!error && ::rename(temp.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temp.constData());
        return systemReason(error);
    }
    // The rename itself reaches the disk with its folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The result is ignored because the new file is already in place under its name.
    if (dir.fd >= 0)
        ::fsync(dir.fd);
    return {};
}

QString removeFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        return systemReason(errno);
    return {};
}

std::optional<QString> setAside(const QString &path, const QString &kind)
{
    const QString stem = path + QLatin1Char('.') + kind + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; exists(QFile::encodeName(name)); ++n) {
        // Names tried are the stem, then stem-2 up to stem-1000. The search matters because rename
        // would silently replace a file already there.
        if (n > 1000)
            return std::nullopt;
        name = stem + QLatin1Char('-') + QString::number(n);
    }
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(name).constData()) != 0)
        return std::nullopt;
    return name;
}

} // namespace cromadix
