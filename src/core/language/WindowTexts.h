// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"
#include <QLatin1Char>

#include <QCoreApplication>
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

inline constexpr Text kCheck{"Window", QT_TRANSLATE_NOOP("Window", "Comprobar")};
inline constexpr Text kRestart{"Window", QT_TRANSLATE_NOOP("Window", "Reiniciar")};
inline constexpr Text kSavePhoto{"Window",
                                 QT_TRANSLATE_NOOP("Window", "Guardar foto de la partida")};
inline constexpr Text kOpenPhotos{"Window", QT_TRANSLATE_NOOP("Window", "Abrir carpeta de fotos")};
inline constexpr Text kGameHelp{"Window", QT_TRANSLATE_NOOP("Window", "Ayuda del juego")};
inline constexpr Text kExit{"Window", QT_TRANSLATE_NOOP("Window", "Salir")};
inline constexpr Text kSecretHeading{"Window", QT_TRANSLATE_NOOP("Window", "Combinacion secreta")};
inline constexpr Text kNameCue{"Window", QT_TRANSLATE_NOOP("Window", "Introduce tu nombre")};

// A row panel's caption: its number and a blank ("12 ").
inline QString rowCaption(int row)
{
    return QString::number(row) + QLatin1Char(' ');
}

} // namespace cromadix::texts
