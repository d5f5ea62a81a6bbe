// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace cromadix
{

// Small files of the player's data written without trusting what stands at their path: nothing
// is written anywhere but the file's own folder. (Reading them: OwnFile.h.)

// The one way the game writes a file of its own (the record, the game in play, the settings):
// replaces the file at |path| with |bytes| in one step, so that a kill or a power cut at any
// moment leaves the old file or the new one. A new file "<path>.new" beside it, written whole,
// synced, renamed over it (a link standing there is replaced, never followed), and the folder
// synced. Two writers of one path must not run at once: the record, the game and the settings
// hold their locks. An empty text, or the system's reason why not.
QString writeAtomically(const QString &path, const QByteArray &bytes);

// Removes whatever stands at |path| when it is not a folder, and syncs the folder so that it
// stays removed after a power cut. An empty text, or why not.
QString removeFile(const QString &path);

// Writes |bytes| over the regular file at |path| in place, for where nothing new can be made (a
// full disk, a folder that cannot be written): a link or anything but a regular file is left
// alone, and nothing is created. An empty text, or why not.
QString overwriteInPlace(const QString &path, const QByteArray &bytes);

} // namespace cromadix
