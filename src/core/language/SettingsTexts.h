// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

// The settings file: a preference not saved, and a file that was not one the game could write.
namespace cromadix::texts
{

inline constexpr Text kSettingsNotSaved{
    "Settings", QT_TRANSLATE_NOOP("Settings", "No se ha podido guardar la preferencia en \"%1\"")};

// Why the settings file cannot be used, besides isALink() and notARegularFile().
inline QString settingsDamaged()
{
    return QCoreApplication::translate("Settings", "está dañado");
}

// The settings file was not one the game could write; |problem| is one of the reasons
// above.
inline QString settingsKeptAside(const QString &path, const QString &problem, const QString &keptAs)
{
    return QCoreApplication::translate(
               "Settings", "El archivo de preferencias \"%1\" %2. Se ha guardado aparte como "
                           "\"%3\" y la preferencia se ha guardado en uno nuevo.")
        .arg(path, problem, keptAs);
}
inline QString settingsLeftAlone(const QString &path, const QString &problem)
{
    return QCoreApplication::translate(
               "Settings", "No se ha podido guardar la preferencia: el archivo \"%1\" %2 y no "
                           "se puede apartar.")
        .arg(path, problem);
}

} // namespace cromadix::texts
