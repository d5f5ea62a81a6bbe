// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

// The game in play kept for the next start: why it cannot be used or kept, and what was done
// about it.
namespace cromadix::texts
{

// Why the game left half played cannot be used.
inline QString gameDamaged()
{
    return QCoreApplication::translate(
        "KeptGame", "La partida que dejaste a medias está dañada y no se puede seguir");
}
inline QString gameNewer()
{
    return QCoreApplication::translate(
        "KeptGame", "La partida que dejaste a medias es de una versión más reciente de Cromadix");
}
inline QString gameNotAFile()
{
    return QCoreApplication::translate(
        "KeptGame", "Donde se guarda la partida a medias hay algo que no es un archivo");
}
inline QString gameUnreadable(const QString &reason)
{
    return QCoreApplication::translate("KeptGame",
                                       "No se puede leer la partida que dejaste a medias (%1)")
        .arg(reason);
}

// What was done about it; |keptAs| is the file's new name.
inline QString gameKeptAside(const QString &problem, const QString &keptAs)
{
    return QCoreApplication::translate(
               "KeptGame", "%1. Se ha guardado aparte como \"%2\" y empieza una partida nueva.")
        .arg(problem, keptAs);
}
inline QString gameLeftAlone(const QString &problem, const QString &path)
{
    return QCoreApplication::translate(
               "KeptGame", "%1, y no se puede apartar (\"%2\"). Empieza una partida nueva, que "
                           "no se guardará al cerrar.")
        .arg(problem, path);
}

// Keeping the game in play. A game that does not come back and has a checked row counts as
// abandoned when the window closes.
inline QString gameNotKept(const QString &folder, const QString &reason)
{
    return QCoreApplication::translate(
               "KeptGame", "No se puede guardar la partida en curso en la carpeta \"%1\": %2. La "
                           "copia guardada antes se ha borrado: si cierras el juego antes de que "
                           "se pueda guardar, no la encontrarás al volver y, si tiene alguna fila "
                           "comprobada, contará como abandonada.")
        .arg(folder, reason);
}
// Neither written nor removed: the last state written comes back.
inline QString gameKeptOlder(const QString &folder, const QString &reason)
{
    return QCoreApplication::translate(
               "KeptGame", "No se puede guardar la partida en curso en la carpeta \"%1\": %2, ni "
                           "borrar la copia guardada antes. Si cierras el juego antes de que se "
                           "pueda guardar, al volver encontrarás la partida como estaba en esa "
                           "copia, no como la dejes.")
        .arg(folder, reason);
}
// A game that ended could not be removed; the record, which counted it, keeps it from coming
// back.
inline QString gameNotRemoved(const QString &folder, const QString &reason)
{
    return QCoreApplication::translate(
               "KeptGame", "No se puede borrar la partida terminada de la carpeta \"%1\": %2. "
                           "Si ya consta en tus estadísticas, no volverá a empezar ni contará dos "
                           "veces.")
        .arg(folder, reason);
}
// The lock that keeps two copies of the game from writing the same file could not be taken.
inline QString gameLockFailed(const QString &folder, const QString &reason)
{
    return QCoreApplication::translate(
               "KeptGame", "No se puede guardar la partida en curso en la carpeta \"%1\": %2. La "
                           "partida de esta ventana no se guardará al cerrarla y, si tiene alguna "
                           "fila comprobada, contará como abandonada.")
        .arg(folder, reason);
}
inline QString gameLeftAsItWas()
{
    return QCoreApplication::translate(
        "KeptGame", "La partida que dejaste a medias se queda guardada como estaba.");
}
inline QString gameKeptByAnotherCopy()
{
    return QCoreApplication::translate(
        "KeptGame", "Otra copia de Cromadix abierta guarda ya su partida en curso. La "
                    "partida de esta ventana no se guardará al cerrarla.");
}

} // namespace cromadix::texts
