// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

#include <array>

// What a screen reader says: the pegs and their places, the board's parts, the announcements and
// what the buttons do.
namespace cromadix::texts
{

// The palette colours 1..8, held zero-based.
inline constexpr std::array<Text, 8> kColourNames = {
    {{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "rojo")},
     {"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "verde lima")},
     {"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "azul")},
     {"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "fucsia")},
     {"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "amarillo")},
     {"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "naranja")},
     {"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "marrón")},
     {"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "negro")}}};
inline constexpr Text kEmptyPeg{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "vacío")};
inline constexpr Text kHiddenPeg{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "oculta")};
inline constexpr Text kGreenKey{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "verde")};
inline constexpr Text kBlackKey{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "negra")};
inline constexpr Text kBlankKey{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "sin pista")};

// Places of the pegs, completed by ": <colour>".
inline constexpr Text kHolePlace{"ScreenReader",
                                 QT_TRANSLATE_NOOP("ScreenReader", "Fila %1, posición %2")};
inline constexpr Text kPalettePlace{"ScreenReader",
                                    QT_TRANSLATE_NOOP("ScreenReader", "Paleta, posición %1")};
inline constexpr Text kSecretPlace{
    "ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Combinación secreta, posición %1")};
inline constexpr Text kKeyPlace{"ScreenReader",
                                QT_TRANSLATE_NOOP("ScreenReader", "Fila %1, pista %2")};

inline constexpr Text kRow{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Fila %1")};
inline constexpr Text kBoard{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Tablero")};
inline constexpr Text kKeyColumn{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Pistas")};
inline constexpr Text kPalette{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Paleta")};
inline constexpr Text kKeyRow{"ScreenReader",
                              QT_TRANSLATE_NOOP("ScreenReader", "Pistas de la fila %1: %2")};
inline constexpr Text kNotChecked{"ScreenReader",
                                  QT_TRANSLATE_NOOP("ScreenReader", "sin comprobar")};
inline constexpr Text kNoKeys{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "ninguna")};
inline constexpr Text kOneGreen{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "1 verde")};
inline constexpr Text kGreens{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "%1 verdes")};
inline constexpr Text kOneBlack{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "1 negra")};
inline constexpr Text kBlacks{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "%1 negras")};
inline constexpr Text kSecretRow{"ScreenReader",
                                 QT_TRANSLATE_NOOP("ScreenReader", "Combinación secreta: %1")};
inline constexpr Text kClock{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Tiempo: %1")};
inline constexpr Text kClockNotStarted{"ScreenReader",
                                       QT_TRANSLATE_NOOP("ScreenReader", "sin empezar")};
inline constexpr Text kResult{"ScreenReader",
                              QT_TRANSLATE_NOOP("ScreenReader", "Resultado de la partida")};
inline constexpr Text kNameBox{"ScreenReader",
                               QT_TRANSLATE_NOOP("ScreenReader", "Nombre del jugador")};
inline constexpr Text kClearName{"ScreenReader",
                                 QT_TRANSLATE_NOOP("ScreenReader", "Borrar el nombre")};
inline constexpr Text kDonate{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Donar")};
inline constexpr Text kDonateHelp{
    "ScreenReader",
    QT_TRANSLATE_NOOP("ScreenReader", "Abre la página de donativos en el navegador")};

inline constexpr Text kRowInPlay{"ScreenReader",
                                 QT_TRANSLATE_NOOP("ScreenReader", "Fila %1 en juego")};
// A checked row and its keys, as said when it is checked: "Fila 3: 2 verdes, 1 negra".
inline constexpr Text kRowChecked{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Fila %1: %2")};
inline constexpr Text kSymbolsOn{"ScreenReader",
                                 QT_TRANSLATE_NOOP("ScreenReader", "Símbolos activados")};
inline constexpr Text kSymbolsOff{"ScreenReader",
                                  QT_TRANSLATE_NOOP("ScreenReader", "Símbolos desactivados")};
inline constexpr Text kNewGame{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Partida nueva")};
// The colours a hint put in the row: "Pista: azul, rojo, amarillo, naranja".
inline constexpr Text kHint{"ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Pista: %1")};
// "Intro" on a row not yet full, and "Retroceso" on an empty one.
inline constexpr Text kOnePegMissing{"ScreenReader",
                                     QT_TRANSLATE_NOOP("ScreenReader", "Falta 1 ficha")};
inline constexpr Text kPegsMissing{"ScreenReader",
                                   QT_TRANSLATE_NOOP("ScreenReader", "Faltan %1 fichas")};
inline constexpr Text kRowEmpty{"ScreenReader",
                                QT_TRANSLATE_NOOP("ScreenReader", "La fila %1 está vacía")};
// The photo saved: its file's name, then its folder.
inline constexpr Text kPhotoSaved{
    "ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Foto guardada: %1, en la carpeta %2")};
// How to play by keys, heard once a game as the palette first takes the focus; the whole list is
// under "Teclado…" and in the help.
inline constexpr Text kKeysShort{
    "ScreenReader",
    QT_TRANSLATE_NOOP("ScreenReader",
                      "1 a 8 colocan, Intro comprueba, P pista, F1 ayuda, Mayús+F10 menú")};

// What the buttons do, for a screen reader.
inline constexpr Text kCheckHelp{
    "ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Comprueba la fila en juego (Intro)")};
inline constexpr Text kRestartHelp{"ScreenReader",
                                   QT_TRANSLATE_NOOP("ScreenReader", "Empieza una partida nueva")};
inline constexpr Text kPhotoHelp{
    "ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Guarda una foto del tablero ganado")};
inline constexpr Text kFolderHelp{
    "ScreenReader", QT_TRANSLATE_NOOP("ScreenReader", "Abre la carpeta de las fotos")};
inline constexpr Text kHelpHelp{"ScreenReader",
                                QT_TRANSLATE_NOOP("ScreenReader", "Abre la ayuda del juego (F1)")};
inline constexpr Text kExitHelp{"ScreenReader",
                                QT_TRANSLATE_NOOP("ScreenReader", "Cierra el juego")};

} // namespace cromadix::texts
