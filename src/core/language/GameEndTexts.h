// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

// The end of a game: the win's and the loss's messages.
namespace cromadix::texts
{

// The win, in the result label and the message box: the date and time of the win, the name as
// typed, the rows used and the time taken (formatted by kDurationFormat), lines split by CR LF.
inline QString winMessage(const QString &wonAt, const QString &name, int rows,
                          const QString &timeTaken)
{
    // One pass over the arguments, so a "%2" typed in the name stays as typed.
    return QCoreApplication::translate("GameEnd",
                                       "%1\r\n¡¡¡ ENHORABUENA !!!\r\n%2\r\n¡¡¡ LO CONSEGUISTE "
                                       "!!!\r\n\r\nHas necesitado %3 intentos\r\nHas tardado: "
                                       "\r\n%4")
        .arg(wonAt, name, QString::number(rows), timeTaken);
}
// The time a win took, as a FormatDateTime format: "0 horas, 2 min. y 7 seg.".
inline constexpr Text kDurationFormat{
    "GameEnd", QT_TRANSLATE_NOOP("GameEnd", "h \"horas\", n \"min. y \"s \"seg.\"")};

// The loss: the name as typed, then its last line.
inline QString lossMessage(const QString &name, const QString &lastLine)
{
    return QCoreApplication::translate("GameEnd", "¡¡¡ LO SIENTO !!!\r\n%1\r\n\r\n%2")
        .arg(name, lastLine);
}
// The loss's last line after the twelfth row.
inline QString missedLine(int rows)
{
    return QCoreApplication::translate("GameEnd", "¡¡¡ Fallaste %1 intentos !!!").arg(rows);
}

// The loss message's last line after "Rendirse", in place of "¡¡¡ Fallaste 12 intentos !!!":
// the row given up at, as the designed line gives the row reached.
inline QString gaveUpLine(int row)
{
    return QCoreApplication::translate("GameEnd", "¡¡¡ Te rendiste en el intento %1 !!!").arg(row);
}

} // namespace cromadix::texts
