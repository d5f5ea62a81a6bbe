// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

// The statistics dialog and its chart.
namespace cromadix::texts
{

// Supplies the words of the statistics dialog: captions, values put into sentences, and the
// questions and buttons for clearing. Nothing is stored, and nearly every function looks its text
// up under the "Statistics" context when called, so the translation must be installed before the
// call. The source text is also the lookup key: changing a Spanish string here without its
// translations brings the Spanish back on screen. Figures arrive already worked out; only wording
// is decided here.
inline QString statsTitle()
{
    return QCoreApplication::translate("Statistics", "Estadísticas");
}
inline QString statsPlayed()
{
    return QCoreApplication::translate("Statistics", "Partidas jugadas:");
}
inline QString statsWon()
{
    return QCoreApplication::translate("Statistics", "Ganadas:");
}
inline QString statsLost()
{
    return QCoreApplication::translate("Statistics", "Perdidas:");
}
inline QString statsGivenUp()
{
    return QCoreApplication::translate("Statistics", "Rendidas:");
}
inline QString statsAbandoned()
{
    return QCoreApplication::translate("Statistics", "Abandonadas:");
}
inline QString statsWithHint()
{
    return QCoreApplication::translate("Statistics", "Con pista:");
}
inline QString statsWinRate()
{
    return QCoreApplication::translate("Statistics", "Porcentaje de victorias:");
}
inline QString statsBestTime()
{
    // The caption promises that games with a hint are left out, so the figure shown beside it has
    // to be worked out that way.
    return QCoreApplication::translate("Statistics", "Mejor tiempo (sin pista):");
}
inline QString statsAverageTime()
{
    return QCoreApplication::translate("Statistics", "Tiempo medio por victoria:");
}
inline QString statsAverageRows()
{
    return QCoreApplication::translate("Statistics", "Intentos por victoria (media):");
}
inline QString statsCurrentStreak()
{
    return QCoreApplication::translate("Statistics", "Racha actual de victorias:");
}
inline QString statsBestStreak()
{
    return QCoreApplication::translate("Statistics", "Mejor racha de victorias:");
}
// The days' challenges, apart from the games above; three lines, so that the dialog still fits
// a 640 x 480 screen.
inline QString statsChallenges()
{
    return QCoreApplication::translate("Statistics", "Retos del día jugados:");
}
inline QString statsChallengesValue(int played, int won) // "5 (4 ganados)"
{
    // Only the number won picks the form: 5 and 1 give "5 (1 ganado)", while 5 and 0 give "5 (0
    // ganados)".
    return won == 1
               ? QCoreApplication::translate("Statistics", "%1 (1 ganado)").arg(played)
               : QCoreApplication::translate("Statistics", "%1 (%2 ganados)").arg(played).arg(won);
}
inline QString statsDayStreak()
{
    return QCoreApplication::translate("Statistics", "Días seguidos ganando el reto:");
}
inline QString statsDayStreakValue(int current, int best) // "1 (mejor: 3)"
{
    // Each arg() fills the lowest-numbered marker left, so the current streak must be passed
    // before the best one.
    return QCoreApplication::translate("Statistics", "%1 (mejor: %2)").arg(current).arg(best);
}
inline QString statsBestDay()
{
    return QCoreApplication::translate("Statistics", "Mejor reto del día:");
}
inline QString statsBestDayValue(int number, int rows) // "nº 412, en 3 intentos"
{
    // The singular has its 1 written in the text and takes only the challenge's number: 412 and 1
    // give "nº 412, en 1 intento".
    return rows == 1 ? QCoreApplication::translate("Statistics", "nº %1, en 1 intento").arg(number)
                     : QCoreApplication::translate("Statistics", "nº %1, en %2 intentos")
                           .arg(number)
                           .arg(rows);
}
inline QString statsChartTitle()
{
    return QCoreApplication::translate("Statistics", "Victorias por número de intentos");
}
inline QString statsChartDescription(const QString &counts) // "1: 0, 2: 3, ..."
{
    // The counts go in as one ready-made string, so their layout is the caller's and only the
    // sentence around them is translated.
    return QCoreApplication::translate("Statistics", "Victorias por número de intentos: %1")
        .arg(counts);
}
inline QString statsRate(const QString &number) // "62,5 %", the number as the locale writes it
{
    // The last percent sign has no digit after it, so arg() leaves it as it stands.
    return QCoreApplication::translate("Statistics", "%1 %").arg(number);
}
inline QString statsNone() // a figure that has no value yet
{
    // A bare dash reads the same in any language, so it skips the translation lookup.
    return QStringLiteral("—");
}
inline QString statsClear()
{
    return QCoreApplication::translate("Statistics", "Borrar estadísticas");
}
inline QString statsClose()
{
    return QCoreApplication::translate("Statistics", "Cerrar");
}
inline QString statsClearQuestion()
{
    return QCoreApplication::translate("Statistics",
                                       "¿Borrar todas las estadísticas? No se puede deshacer.");
}
inline QString statsClearYes()
{
    return QCoreApplication::translate("Statistics", "Borrar");
}
inline QString statsClearNo()
{
    return QCoreApplication::translate("Statistics", "Cancelar");
}

} // namespace cromadix::texts
