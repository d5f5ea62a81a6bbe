// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cromadix
{

// The files the game keeps for the player (the record, the settings) are its own: it never reads
// or writes through a link, and never waits on opening something that is not a file (a FIFO, a
// device). What stands in such a file's place is set aside under a new name instead.

// What stands at a path, asked without following a link and without opening it.
enum class FileKind {
    Missing,
    Regular,
    Link, // a symbolic link, whatever it points to
    Folder,
    Other,   // a FIFO, a socket, a device
    Unknown, // it cannot be asked (a folder on the way that cannot be searched): unreadable
};
FileKind fileKind(const QString &path);

// Why what stands at a path cannot be one of the game's own files, in words that complete
// "El archivo … %1": empty for a regular file or none, and for Unknown, whose reason is the
// system's.
QString kindProblem(FileKind kind);

// The one vocabulary of names a file is set aside under, "<path>.<word>-<yyyyMMdd-HHmmss>":
// the word says why. Earlier copies of the game called a link or a folder in the place of the
// record or the settings "unreadable"; the word still means a file that could not be read.
enum class AsideReason {
    Damaged,    // "corrupt": not a file of this game, or cut short
    Newer,      // "newer": written by a later version of the game
    Unreadable, // "unreadable": the system refused to read it
    NotAFile,   // "notafile": a link, a folder, a FIFO, a device
};
QString asideWord(AsideReason reason);
// Why what stands there is set aside when it is not a regular file (nor missing).
AsideReason asideReasonFor(FileKind kind);

// A path as the player reads it in a message.
QString native(const QString &path);

struct FileBytes {
    FileKind kind = FileKind::Missing;
    bool read = false; // the bytes were read: a regular file that could be opened and read
    QByteArray bytes;  // at most maxBytes + 1 of them, so that a longer file shows as longer
    QString reason;    // the system's reason when a regular file could not be read
};
FileBytes readOwnFile(const QString &path, qint64 maxBytes);

// Renames path to the name of |reason| above, with "-2", "-3"... when that is taken. The new
// path, or nothing when it could not be renamed (or no free name was found).
std::optional<QString> keepAside(const QString &path, AsideReason reason);

// A lock between copies of the game over a lock file that stays in place: the system's lock on
// it, released by the system when its holder ends, killed or not, so no lock is ever left behind.
class FileLock
{
public:
    enum class State { Held, Busy, Failed };

    explicit FileLock(const QString &path) : path_(path) {}
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Never waits: Busy while another holds it. A lock path that is not a regular file fails.
    State tryLock();
    // Waits up to |patienceMs| while another holds it, for a holder that only replaces a small
    // file: tries again at slightly random moments, so that copies waiting together do not take
    // every turn. Busy once the time is up.
    State lockWithin(int patienceMs);
    // Lets go of the lock, if held; a later tryLock takes it anew.
    void release();
    // Why it failed, for the player: the system's reason, or that the lock is no file.
    QString failure() const { return failure_; }

private:
    QString path_;
    int fd_ = -1;
    bool held_ = false;
    QString failure_;
};

} // namespace cromadix
