// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderOpener.h"

#include "ErrorTexts.h"
#include "FolderState.h"

#include <QDir>

#include <stdexcept>

namespace cromadix
{

namespace
{

// Checks a folder's state before handing it to the opener, and turns each failure into an
// exception carrying the path in native form. Since refuse() never returns, the failing cases in
// openPhotosFolder() need no break and cannot run into the next.
[[noreturn]] void refuse(const QString &text, const QString &path)
{
    throw std::runtime_error(text.arg(QDir::toNativeSeparators(path)).toStdString());
}

} // namespace

void openPhotosFolder(FolderOpener &opener, const QString &path)
{
    switch (folderState(path)) {
    case FolderState::Missing:
        refuse(texts::kPhotosFolderGone, path);
    case FolderState::NotAFolder:
        refuse(texts::kPhotosFolderNotAFolder, path);
    case FolderState::Folder:
        break;
    }
    if (!opener.openFolder(path))
        refuse(texts::kPhotosFolderNotOpened, path);
}

} // namespace cromadix
