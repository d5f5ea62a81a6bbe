// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

// The window's own failures told in a critical box: the missing style, a photo not saved, the
// photos folder or the donation page not opened.
namespace cromadix::texts
{

// The critical box at start-up when the appearance style is missing. English, as the platform
// words it; |name| is the style's name.
inline QString styleNotFound(const QString &name)
{
    return QStringLiteral("Style '%1' not found").arg(name);
}

// A photo that could not be saved: the full path, then the reason as a sentence.
inline QString photoNotSaved(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Errors", "No se puede guardar la foto \"%1\". %2")
        .arg(path, reason);
}
// The reason when none was given.
inline constexpr Text kUnknownError{"Errors", QT_TRANSLATE_NOOP("Errors", "Error desconocido")};
inline constexpr Text kEmptyPicture{
    "Errors", QT_TRANSLATE_NOOP("Errors", "La imagen de la ventana está vacía")};
inline constexpr Text kPictureTooLarge{
    "Errors", QT_TRANSLATE_NOOP("Errors", "La imagen es demasiado grande")};

// "Abrir carpeta de fotos" with nothing to open, or a desktop that could not open it; "%1" is
// the folder.
inline constexpr Text kPhotosFolderGone{
    "Errors",
    QT_TRANSLATE_NOOP("Errors", "No se puede abrir la carpeta de fotos \"%1\": ya no existe.")};
inline constexpr Text kPhotosFolderNotAFolder{
    "Errors", QT_TRANSLATE_NOOP(
                  "Errors", "No se puede abrir la carpeta de fotos \"%1\": no es una carpeta.")};
inline constexpr Text kPhotosFolderNotOpened{
    "Errors", QT_TRANSLATE_NOOP("Errors", "No se ha podido abrir la carpeta de fotos \"%1\".")};

// The donation page could not be opened; |page| is its address.
inline QString pageNotOpened(const QString &page)
{
    return QCoreApplication::translate("Errors", "No se ha podido abrir la página \"%1\".")
        .arg(page);
}

} // namespace cromadix::texts
