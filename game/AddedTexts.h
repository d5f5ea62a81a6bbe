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

} // namespace cromadix::texts
