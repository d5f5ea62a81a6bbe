// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The day's challenge, the result a player shares and the pause, on the board's menu.
namespace cromadix::texts
{

inline const QString kMenuChallenge = QStringLiteral("Combinación del día");
inline const QString kMenuCopyResult = QStringLiteral("Copiar resultado");
inline const QString kMenuPause = QStringLiteral("Pausa");

inline QString challengeName(int number)
{
    return QStringLiteral("Reto nº %1").arg(number);
}
// Said and shown as the day's challenge begins.
inline QString challengeStarted(int number)
{
    return QStringLiteral("Combinación del día: reto nº %1").arg(number);
}
inline QString challengeReplay(int number)
{
    return QStringLiteral("El reto nº %1 ya se ha jugado: esta partida no contará en las "
                          "estadísticas.")
        .arg(number);
}

// The shared result: no colour, only the keys of each row.
inline const QString kShareGame = QStringLiteral("Cromadix");
inline const QString kShareOrdinary = QStringLiteral("Partida libre");
inline const QString kShareSeparator = QStringLiteral(" · ");
inline const QString kShareNotFound = QStringLiteral("X");
inline const QString kShareGaveUp = QStringLiteral("me rendí");
inline const QString kShareWithHint = QStringLiteral("con pista");
inline const QString kShareWithoutHint = QStringLiteral("sin pista");
inline const QChar kShareGreen = QChar(0x25CF); // ●
inline const QChar kShareBlack = QChar(0x25CB); // ○
inline const QChar kShareNone = QChar(0x00B7);  // ·
inline const QString kResultCopied = QStringLiteral("Resultado copiado");

inline const QString kPaused = QStringLiteral("En pausa");
inline const QString kResumed = QStringLiteral("Reanudada");

} // namespace cromadix::texts
