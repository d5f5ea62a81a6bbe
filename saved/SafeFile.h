#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cromadix
{

// Small files of the player's data read and written without trusting what stands at their
// path: a link is never followed, a pipe or a device never opened for long, nothing is written
// anywhere but the file's own folder.

struct FileRead {
    enum State { Missing, Read, NotAFile, TooLarge, Unreadable } state = Missing;
    QByteArray bytes;
    QString reason; // the system's, when Unreadable
};
// Reads the file at |path| when it is a plain file of at most |maxBytes|; never blocks.
FileRead readPlainFile(const QString &path, qint64 maxBytes);

// Replaces the file at |path| with |bytes| in one step: a new file beside it, synced, renamed
// over it (a link standing there is replaced, not followed). An empty text, or why not.
QString writeAtomically(const QString &path, const QByteArray &bytes);

// Removes whatever stands at |path| when it is not a folder. An empty text, or why not.
QString removeFile(const QString &path);

// Renames whatever stands at |path| to "<path>.<kind>-<date>-<time>", never over another file;
// the new name, or nothing when it cannot be renamed.
std::optional<QString> setAside(const QString &path, const QString &kind);

} // namespace cromadix
