#pragma once

#include <QString>

// The game in play kept for the next start: why it cannot be used or kept, and what was done
// about it.
namespace cromadix::texts
{

// Why the game left half played cannot be used.
inline QString gameDamaged()
{
    return QStringLiteral("La partida que dejaste a medias está dañada y no se puede seguir");
}
inline QString gameNewer()
{
    return QStringLiteral(
        "La partida que dejaste a medias es de una versión más reciente de Cromadix");
}
inline QString gameNotAFile()
{
    return QStringLiteral("Donde se guarda la partida a medias hay algo que no es un archivo");
}
inline QString gameUnreadable(const QString &reason)
{
    return QStringLiteral("No se puede leer la partida que dejaste a medias (%1)").arg(reason);
}

// What was done about it; |keptAs| is the file's new name.
inline QString gameKeptAside(const QString &problem, const QString &keptAs)
{
    return QStringLiteral("%1. Se ha guardado aparte como \"%2\" y empieza una partida nueva.")
        .arg(problem, keptAs);
}
inline QString gameLeftAlone(const QString &problem, const QString &path)
{
    return QStringLiteral("%1, y no se puede apartar (\"%2\"). Empieza una partida nueva, que "
                          "no se guardará al cerrar.")
        .arg(problem, path);
}

// Keeping the game in play.
inline QString gameNotKept(const QString &folder, const QString &reason)
{
    return QStringLiteral("No se puede guardar la partida en curso en la carpeta \"%1\": %2. "
                          "Si cierras el juego, no la encontrarás al volver.")
        .arg(folder, reason);
}
inline QString gameKeptByAnotherCopy()
{
    return QStringLiteral("Otra copia de Cromadix abierta guarda ya su partida en curso. La "
                          "partida de esta ventana no se guardará al cerrarla.");
}

} // namespace cromadix::texts
