// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cromadix
{

// What stands at the photos folder's path now: the folder may be deleted or replaced while the
// game runs.
enum class FolderState {
    Folder,     // a folder, or a link to one
    Missing,    // nothing, or a link to nothing
    NotAFolder, // a file, or anything else that is not a folder
};

FolderState folderState(const QString &path);

// Before a save into |path|: creates the folder again, one level only, when nothing stands
// there. Returns 0 when a folder is there afterwards or something else stands in its place
// (the save then says what), otherwise the errno of the failed creation.
int recreateMissingFolder(const QString &path);

} // namespace cromadix
