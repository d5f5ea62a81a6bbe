// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why one of the player's own files (the record, the kept game, the settings) or its folder or
// lock cannot be used or written.
namespace cromadix::texts
{

// Why a file of the game's cannot be used; completes "… (%1)" or "El archivo … %1".
inline QString isALink()
{
    return QStringLiteral("es un enlace simbólico");
}
inline QString notARegularFile()
{
    return QStringLiteral("no es un archivo normal");
}

// Why a file cannot be saved in its folder, or locked against another copy of the game.
inline QString folderNotCreated()
{
    return QStringLiteral("no se puede crear la carpeta");
}
inline QString folderNotWritable()
{
    return QStringLiteral("no se puede escribir en ella");
}

inline QString lockNotCreated(const QString &reason)
{
    return QStringLiteral("no se puede crear el archivo de bloqueo (%1)").arg(reason);
}
inline QString lockNotAFile(const QString &path)
{
    return QStringLiteral("el archivo de bloqueo \"%1\" no es un archivo normal").arg(path);
}

} // namespace cromadix::texts
