#pragma once

#include <QByteArray>
#include <QString>

namespace cromadix
{

// Small files of the player's data written without trusting what stands at their path: nothing
// is written anywhere but the file's own folder. (Reading them: OwnFile.h.)

// Replaces the file at |path| with |bytes| in one step: a new file beside it, synced, renamed
// over it (a link standing there is replaced, not followed). An empty text, or why not.
QString writeAtomically(const QString &path, const QByteArray &bytes);

// Removes whatever stands at |path| when it is not a folder. An empty text, or why not.
QString removeFile(const QString &path);

} // namespace cromadix
