// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

// Why one of the player's own files (the record, the kept game, the settings) or its folder or
// lock cannot be used or written.
namespace cromadix::texts
{

// Why a file of the game's cannot be used; completes "… (%1)" or "El archivo … %1".
inline QString isALink()
{
    return QCoreApplication::translate("Files", "es un enlace simbólico");
}
inline QString notARegularFile()
{
    return QCoreApplication::translate("Files", "no es un archivo normal");
}

// Why a file cannot be saved in its folder, or locked against another copy of the game.
inline QString folderNotCreated()
{
    return QCoreApplication::translate("Files", "no se puede crear la carpeta");
}
inline QString folderNotWritable()
{
    return QCoreApplication::translate("Files", "no se puede escribir en ella");
}

inline QString lockNotCreated(const QString &reason)
{
    return QCoreApplication::translate("Files", "no se puede crear el archivo de bloqueo (%1)")
        .arg(reason);
}
inline QString lockNotAFile(const QString &path)
{
    return QCoreApplication::translate("Files",
                                       "el archivo de bloqueo \"%1\" no es un archivo normal")
        .arg(path);
}

} // namespace cromadix::texts
