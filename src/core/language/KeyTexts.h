// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Play from the keyboard and the board's context menu: the keys and what they do, the menu's
// items.
namespace cromadix::texts
{

// The menu item that shows or hides the colour symbols on the pegs.
inline const QString kShowSymbols = QStringLiteral("Mostrar símbolos en las fichas");
// The keys, each by its name and what it does, read together as one sentence ("P pide una
// pista"): the palette's tooltip and the list under "Teclado" are made of them.
inline const QString kKeyDigits = QStringLiteral("1 a 8");
inline const QString kKeyDigitsDo =
    QStringLiteral("ponen la ficha de esa posición de la paleta en el primer hueco libre");
inline const QString kKeyBackspace = QStringLiteral("Retroceso");
inline const QString kKeyBackspaceDo = QStringLiteral("devuelve la última ficha a la paleta");
inline const QString kKeyReturn = QStringLiteral("Intro");
inline const QString kKeyReturnDo = QStringLiteral("comprueba la fila (sobre un botón, lo pulsa)");
inline const QString kKeyHint = QStringLiteral("P");
inline const QString kKeyHintDo = QStringLiteral("pide una pista");
inline const QString kKeyPause = QStringLiteral("F3");
inline const QString kKeyPauseDo = QStringLiteral("pausa la partida; cualquier tecla la reanuda");
inline const QString kKeySymbols = QStringLiteral("S");
inline const QString kKeySymbolsDo = QStringLiteral("muestra u oculta los símbolos");
inline const QString kKeyHelp = QStringLiteral("F1");
inline const QString kKeyHelpDo = QStringLiteral("abre la ayuda");
inline const QString kKeyMenu = QStringLiteral("Mayús+F10");
inline const QString kKeyMenuDo = QStringLiteral("abre el menú, como la tecla de menú");
// The heading of the keys in the tooltip and the list.
inline const QString kKeysHeading = QStringLiteral("Teclado");
// The menu item that opens the list.
inline const QString kMenuKeys = QStringLiteral("Teclado…");

// The items of the board's context menu for the hint, giving up and the record.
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

} // namespace cromadix::texts
