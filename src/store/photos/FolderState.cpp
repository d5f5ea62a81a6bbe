// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderState.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

namespace cromadix
{

FolderState folderState(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return FolderState::Folder;
    return info.exists() ? FolderState::NotAFolder : FolderState::Missing;
}

int recreateMissingFolder(const QString &path)
{
    // A dangling link is left alone: it is not ours to replace.
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return 0;
    // Not QDir::mkdir: its answer has no reason, and the player is told the real one.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0 || errno == EEXIST)
        return 0;
    return errno;
}

} // namespace cromadix
