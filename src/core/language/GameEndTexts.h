// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The end of a game: the win's and the loss's messages.
namespace cromadix::texts
{

// The win, in the result label and the message box: the date and time of the win, the name as
// typed, the rows used and the time taken (formatted by kDurationFormat), lines split by CR LF.
inline QString winMessage(const QString &wonAt, const QString &name, int rows,
                          const QString &timeTaken)
{
    return wonAt + QStringLiteral("\r\n¡¡¡ ENHORABUENA !!!\r\n") + name +
           QStringLiteral("\r\n¡¡¡ LO CONSEGUISTE !!!\r\n\r\nHas necesitado ") +
           QString::number(rows) + QStringLiteral(" intentos\r\nHas tardado: \r\n") + timeTaken;
}
// The time a win took, as a FormatDateTime format: "0 horas, 2 min. y 7 seg.".
inline const QString kDurationFormat = QStringLiteral("h \"horas\", n \"min. y \"s \"seg.\"");

// The loss: the name as typed, then its last line.
inline QString lossMessage(const QString &name, const QString &lastLine)
{
    return QStringLiteral("¡¡¡ LO SIENTO !!!\r\n") + name + QStringLiteral("\r\n\r\n") + lastLine;
}
// The loss's last line after the twelfth row.
inline QString missedLine(int rows)
{
    return QStringLiteral("¡¡¡ Fallaste ") + QString::number(rows) +
           QStringLiteral(" intentos !!!");
}

// The loss message's last line after "Rendirse", in place of "¡¡¡ Fallaste 12 intentos !!!":
// the row given up at, as the designed line gives the row reached.
inline QString gaveUpLine(int row)
{
    return QStringLiteral("¡¡¡ Te rendiste en el intento %1 !!!").arg(row);
}

} // namespace cromadix::texts
