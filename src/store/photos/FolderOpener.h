// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cromadix
{

// Shows a folder to the player. The window holds one so that tests can record the calls.
class FolderOpener
{
public:
    virtual ~FolderOpener() = default;
    // False when the desktop could not open it (no file manager, for one).
    virtual bool openFolder(const QString &path) = 0;
};

// "Abrir carpeta de fotos": hands |path| to |opener| only when a folder stands there (links
// followed). Throws std::runtime_error, its text in Spanish naming the path, when the folder
// has vanished, is something else, or the opener fails.
void openPhotosFolder(FolderOpener &opener, const QString &path);

} // namespace cromadix
