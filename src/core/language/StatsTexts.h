// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The statistics dialog and its chart.
namespace cromadix::texts
{

inline QString statsTitle()
{
    return QStringLiteral("Estadísticas");
}
inline QString statsPlayed()
{
    return QStringLiteral("Partidas jugadas:");
}
inline QString statsWon()
{
    return QStringLiteral("Ganadas:");
}
inline QString statsLost()
{
    return QStringLiteral("Perdidas:");
}
inline QString statsGivenUp()
{
    return QStringLiteral("Rendidas:");
}
inline QString statsAbandoned()
{
    return QStringLiteral("Abandonadas:");
}
inline QString statsWithHint()
{
    return QStringLiteral("Con pista:");
}
inline QString statsWinRate()
{
    return QStringLiteral("Porcentaje de victorias:");
}
inline QString statsBestTime()
{
    return QStringLiteral("Mejor tiempo (sin pista):");
}
inline QString statsAverageTime()
{
    return QStringLiteral("Tiempo medio por victoria:");
}
inline QString statsAverageRows()
{
    return QStringLiteral("Intentos por victoria (media):");
}
inline QString statsCurrentStreak()
{
    return QStringLiteral("Racha actual de victorias:");
}
inline QString statsBestStreak()
{
    return QStringLiteral("Mejor racha de victorias:");
}
// The days' challenges, apart from the games above; three lines, so that the dialog still fits
// a 640 x 480 screen.
inline QString statsChallenges()
{
    return QStringLiteral("Retos del día jugados:");
}
inline QString statsChallengesValue(int played, int won) // "5 (4 ganados)"
{
    return won == 1 ? QStringLiteral("%1 (1 ganado)").arg(played)
                    : QStringLiteral("%1 (%2 ganados)").arg(played).arg(won);
}
inline QString statsDayStreak()
{
    return QStringLiteral("Días seguidos ganando el reto:");
}
inline QString statsDayStreakValue(int current, int best) // "1 (mejor: 3)"
{
    return QStringLiteral("%1 (mejor: %2)").arg(current).arg(best);
}
inline QString statsBestDay()
{
    return QStringLiteral("Mejor reto del día:");
}
inline QString statsBestDayValue(int number, int rows) // "nº 412, en 3 intentos"
{
    return rows == 1 ? QStringLiteral("nº %1, en 1 intento").arg(number)
                     : QStringLiteral("nº %1, en %2 intentos").arg(number).arg(rows);
}
inline QString statsChartTitle()
{
    return QStringLiteral("Victorias por número de intentos");
}
inline QString statsChartDescription(const QString &counts) // "1: 0, 2: 3, ..."
{
    return QStringLiteral("Victorias por número de intentos: %1").arg(counts);
}
inline QString statsNone() // a figure that has no value yet
{
    return QStringLiteral("—");
}
inline QString statsClear()
{
    return QStringLiteral("Borrar estadísticas");
}
inline QString statsClose()
{
    return QStringLiteral("Cerrar");
}
inline QString statsClearQuestion()
{
    return QStringLiteral("¿Borrar todas las estadísticas? No se puede deshacer.");
}
inline QString statsClearYes()
{
    return QStringLiteral("Borrar");
}
inline QString statsClearNo()
{
    return QStringLiteral("Cancelar");
}

} // namespace cromadix::texts
