// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

// The day's challenge, the result a player shares and the pause, on the board's menu.
namespace cromadix::texts
{

inline constexpr Text kMenuChallenge{"Daily", QT_TRANSLATE_NOOP("Daily", "Combinación del día")};
inline constexpr Text kMenuCopyResult{"Daily", QT_TRANSLATE_NOOP("Daily", "Copiar resultado")};
inline constexpr Text kMenuPause{"Daily", QT_TRANSLATE_NOOP("Daily", "Pausa")};

inline QString challengeName(int number)
{
    return QCoreApplication::translate("Daily", "Reto nº %1").arg(number);
}
// Said and shown as the day's challenge begins.
inline QString challengeStarted(int number)
{
    return QCoreApplication::translate("Daily", "Combinación del día: reto nº %1").arg(number);
}
inline QString challengeReplay(int number)
{
    return QCoreApplication::translate(
               "Daily", "El reto nº %1 ya se ha jugado: esta partida no contará en las "
                        "estadísticas.")
        .arg(number);
}

// The shared result: no colour, only the keys of each row.
inline const QString kShareGame = QStringLiteral("Cromadix");
inline constexpr Text kShareOrdinary{"Daily", QT_TRANSLATE_NOOP("Daily", "Partida libre")};
inline const QString kShareSeparator = QStringLiteral(" · ");
inline const QString kShareNotFound = QStringLiteral("X");
inline constexpr Text kShareGaveUp{"Daily", QT_TRANSLATE_NOOP("Daily", "me rendí")};
inline constexpr Text kShareWithHint{"Daily", QT_TRANSLATE_NOOP("Daily", "con pista")};
inline constexpr Text kShareWithoutHint{"Daily", QT_TRANSLATE_NOOP("Daily", "sin pista")};
inline const QChar kShareGreen = QChar(0x25CF); // ●
inline const QChar kShareBlack = QChar(0x25CB); // ○
inline const QChar kShareNone = QChar(0x00B7);  // ·
inline constexpr Text kResultCopied{"Daily", QT_TRANSLATE_NOOP("Daily", "Resultado copiado")};

inline constexpr Text kPaused{"Daily", QT_TRANSLATE_NOOP("Daily", "En pausa")};
inline constexpr Text kResumed{"Daily", QT_TRANSLATE_NOOP("Daily", "Reanudada")};

} // namespace cromadix::texts
