// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

// Play from the keyboard and the board's context menu: the keys and what they do, the menu's
// items.
namespace cromadix::texts
{

// The menu item that shows or hides the colour symbols on the pegs.
inline constexpr Text kShowSymbols{"Keys",
                                   QT_TRANSLATE_NOOP("Keys", "Mostrar símbolos en las fichas")};
// The keys, each by its name and what it does, read together as one sentence ("P pide una
// pista"): the palette's tooltip and the list under "Teclado" are made of them.
inline constexpr Text kKeyDigits{"Keys", QT_TRANSLATE_NOOP("Keys", "1 a 8")};
inline constexpr Text kKeyDigitsDo{
    "Keys", QT_TRANSLATE_NOOP(
                "Keys", "ponen la ficha de esa posición de la paleta en el primer hueco libre")};
inline constexpr Text kKeyBackspace{"Keys", QT_TRANSLATE_NOOP("Keys", "Retroceso")};
inline constexpr Text kKeyBackspaceDo{
    "Keys", QT_TRANSLATE_NOOP("Keys", "devuelve la última ficha a la paleta")};
inline constexpr Text kKeyReturn{"Keys", QT_TRANSLATE_NOOP("Keys", "Intro")};
inline constexpr Text kKeyReturnDo{
    "Keys", QT_TRANSLATE_NOOP("Keys", "comprueba la fila (sobre un botón, lo pulsa)")};
inline constexpr Text kKeyHint{"Keys", QT_TRANSLATE_NOOP("Keys", "P")};
inline constexpr Text kKeyHintDo{"Keys", QT_TRANSLATE_NOOP("Keys", "pide una pista")};
inline constexpr Text kKeyPause{"Keys", QT_TRANSLATE_NOOP("Keys", "F3")};
inline constexpr Text kKeyPauseDo{
    "Keys", QT_TRANSLATE_NOOP("Keys", "pausa la partida; cualquier tecla la reanuda")};
inline constexpr Text kKeySymbols{"Keys", QT_TRANSLATE_NOOP("Keys", "S")};
inline constexpr Text kKeySymbolsDo{"Keys",
                                    QT_TRANSLATE_NOOP("Keys", "muestra u oculta los símbolos")};
inline constexpr Text kKeyHelp{"Keys", QT_TRANSLATE_NOOP("Keys", "F1")};
inline constexpr Text kKeyHelpDo{"Keys", QT_TRANSLATE_NOOP("Keys", "abre la ayuda")};
inline constexpr Text kKeyMenu{"Keys", QT_TRANSLATE_NOOP("Keys", "Mayús+F10")};
inline constexpr Text kKeyMenuDo{"Keys",
                                 QT_TRANSLATE_NOOP("Keys", "abre el menú, como la tecla de menú")};
// The heading of the keys in the tooltip and the list.
inline constexpr Text kKeysHeading{"Keys", QT_TRANSLATE_NOOP("Keys", "Teclado")};
// The menu item that opens the list.
inline constexpr Text kMenuKeys{"Keys", QT_TRANSLATE_NOOP("Keys", "Teclado…")};

// The items of the board's context menu for the hint, giving up and the record.
inline QString menuHint()
{
    return QCoreApplication::translate("Keys", "Pista");
}
inline QString menuGiveUp()
{
    return QCoreApplication::translate("Keys", "Rendirse");
}
inline QString menuStats()
{
    return QCoreApplication::translate("Keys", "Estadísticas…");
}

} // namespace cromadix::texts
