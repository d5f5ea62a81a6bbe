// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

// The record of games kept across runs: why its file cannot be used, read, saved or cleared, and
// what was done about it.
namespace cromadix::texts
{

// Why the saved record cannot be used.
inline QString recordDamaged()
{
    return QCoreApplication::translate(
        "Record", "Las estadísticas guardadas están dañadas y no se pueden leer");
}
inline QString recordNewer()
{
    return QCoreApplication::translate(
        "Record", "Las estadísticas guardadas son de una versión más reciente de Cromadix");
}
inline QString recordUnreadable(const QString &reason)
{
    return QCoreApplication::translate("Record",
                                       "No se pueden leer las estadísticas guardadas (%1)")
        .arg(reason);
}
inline QString recordUnusable()
{
    return QCoreApplication::translate(
        "Record", "no se pueden leer las estadísticas guardadas ni apartarlas");
}

// What was done about it; |keptAs| is the file's new name.
inline QString recordKeptAside(const QString &problem, const QString &keptAs)
{
    return QCoreApplication::translate(
               "Record", "%1. Se han guardado aparte como \"%2\" y las estadísticas empiezan de "
                         "cero.")
        .arg(problem, keptAs);
}
inline QString recordKeptAsideRewritten(const QString &problem, const QString &keptAs)
{
    return QCoreApplication::translate(
               "Record", "%1. Se han guardado aparte como \"%2\" y se han vuelto a escribir "
                         "con las que el juego conocía.")
        .arg(problem, keptAs);
}
inline QString recordLeftAlone(const QString &problem, const QString &path)
{
    return QCoreApplication::translate(
               "Record", "%1, y no se pueden apartar (\"%2\"). Las partidas de esta sesión no "
                         "se guardarán.")
        .arg(problem, path);
}

// Saving and clearing.
inline QString recordNotSaved(const QString &folder, const QString &reason)
{
    return QCoreApplication::translate(
               "Record", "No se pueden guardar las estadísticas en la carpeta \"%1\": %2. El "
                         "juego sigue, y se volverá a intentar al acabar cada partida.")
        .arg(folder, reason);
}
inline QString recordNotCleared(const QString &folder, const QString &reason)
{
    return QCoreApplication::translate(
               "Record", "No se pueden borrar las estadísticas de la carpeta \"%1\": %2.")
        .arg(folder, reason);
}

inline QString recordBusy()
{
    return QCoreApplication::translate("Record", "otra copia de Cromadix la tiene ocupada");
}

} // namespace cromadix::texts
