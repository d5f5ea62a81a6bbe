// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1Char>
#include <QString>

// The window as designed: its caption, buttons, headings and row captions.
namespace cromadix::texts
{

// The application's title: every message box's caption, the window's caption without a name.
inline const QString kAppTitle = QStringLiteral("Cromadix");

// The window's caption once the player has typed a name.
inline QString titleWithName(const QString &name)
{
    return kAppTitle + QStringLiteral("   [") + name + QLatin1Char(']');
}

inline const QString kCheck = QStringLiteral("Comprobar");
inline const QString kRestart = QStringLiteral("Reiniciar");
inline const QString kSavePhoto = QStringLiteral("Guardar foto de la partida");
inline const QString kOpenPhotos = QStringLiteral("Abrir carpeta de fotos");
inline const QString kGameHelp = QStringLiteral("Ayuda del juego");
inline const QString kExit = QStringLiteral("Salir");
inline const QString kSecretHeading = QStringLiteral("Combinacion secreta");
inline const QString kNameCue = QStringLiteral("Introduce tu nombre");

// A row panel's caption: its number and a blank ("12 ").
inline QString rowCaption(int row)
{
    return QString::number(row) + QLatin1Char(' ');
}

} // namespace cromadix::texts
