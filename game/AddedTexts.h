#pragma once

#include <QString>

// Texts the player reads in what the game adds to its designed window: giving up, the record
// of games and its file. Kept together so that they can be reviewed and moved as one.
namespace cromadix::texts
{

// The loss message's last line after "Rendirse", in place of "¡¡¡ Fallaste 12 intentos !!!":
// the row given up at, as the designed line gives the row reached.
inline QString gaveUpLine(int row)
{
    return QStringLiteral("¡¡¡ Te rendiste en el intento %1 !!!").arg(row);
}

// The items of the board's context menu that reach these additions.
inline QString menuHint()
{
    return QStringLiteral("Pista");
}
inline QString menuGiveUp()
{
    return QStringLiteral("Rendirse");
}
inline QString menuStats()
{
    return QStringLiteral("Estadísticas…");
}

// Why the saved record cannot be used.
inline QString recordDamaged()
{
    return QStringLiteral("Las estadísticas guardadas están dañadas y no se pueden leer");
}
inline QString recordNewer()
{
    return QStringLiteral("Las estadísticas guardadas son de una versión más reciente de Cromadix");
}
inline QString recordUnreadable(const QString &reason)
{
    return QStringLiteral("No se pueden leer las estadísticas guardadas (%1)").arg(reason);
}
inline QString recordUnusable()
{
    return QStringLiteral("no se pueden leer las estadísticas guardadas ni apartarlas");
}

// What was done about it; |keptAs| is the file's new name.
inline QString recordKeptAside(const QString &problem, const QString &keptAs)
{
    return QStringLiteral("%1. Se han guardado aparte como \"%2\" y empiezan de nuevo.")
        .arg(problem, keptAs);
}
inline QString recordKeptAsideRewritten(const QString &problem, const QString &keptAs)
{
    return QStringLiteral("%1. Se han guardado aparte como \"%2\" y se han vuelto a escribir "
                          "con las que el juego conocía.")
        .arg(problem, keptAs);
}
inline QString recordLeftAlone(const QString &problem, const QString &path)
{
    return QStringLiteral("%1, y no se pueden apartar (\"%2\"). Las partidas de esta sesión no "
                          "se guardarán.")
        .arg(problem, path);
}

// Saving and clearing.
inline QString recordNotSaved(const QString &folder, const QString &reason)
{
    return QStringLiteral("No se pueden guardar las estadísticas en la carpeta \"%1\": %2. El "
                          "juego sigue, y se volverá a intentar al acabar cada partida.")
        .arg(folder, reason);
}
inline QString recordNotCleared(const QString &folder, const QString &reason)
{
    return QStringLiteral("No se pueden borrar las estadísticas de la carpeta \"%1\": %2.")
        .arg(folder, reason);
}
inline QString folderNotCreated()
{
    return QStringLiteral("no se puede crear la carpeta");
}
inline QString folderNotWritable()
{
    return QStringLiteral("no se puede escribir en ella");
}
inline QString recordBusy()
{
    return QStringLiteral("otra copia de Cromadix la tiene ocupada");
}
inline QString lockNotCreated()
{
    return QStringLiteral("no se puede crear el archivo de bloqueo");
}

// The statistics dialog.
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
    return QStringLiteral("Rendiciones:");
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
