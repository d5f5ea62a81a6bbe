// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// What a screen reader says: the pegs and their places, the board's parts, the announcements and
// what the buttons do.
namespace cromadix::texts
{

// The palette colours 1..8, held zero-based.
inline const std::array<QString, 8> kColourNames = {
    QStringLiteral("rojo"),   QStringLiteral("verde lima"), QStringLiteral("azul"),
    QStringLiteral("fucsia"), QStringLiteral("amarillo"),   QStringLiteral("naranja"),
    QStringLiteral("marrón"), QStringLiteral("negro")};
inline const QString kEmptyPeg = QStringLiteral("vacío");
inline const QString kHiddenPeg = QStringLiteral("oculta");
inline const QString kGreenKey = QStringLiteral("verde");
inline const QString kBlackKey = QStringLiteral("negra");
inline const QString kBlankKey = QStringLiteral("sin pista");

// Places of the pegs, completed by ": <colour>".
inline const QString kHolePlace = QStringLiteral("Fila %1, posición %2");
inline const QString kPalettePlace = QStringLiteral("Paleta, posición %1");
inline const QString kSecretPlace = QStringLiteral("Combinación secreta, posición %1");
inline const QString kKeyPlace = QStringLiteral("Fila %1, pista %2");

inline const QString kRow = QStringLiteral("Fila %1");
inline const QString kBoard = QStringLiteral("Tablero");
inline const QString kKeyColumn = QStringLiteral("Pistas");
inline const QString kPalette = QStringLiteral("Paleta");
inline const QString kKeyRow = QStringLiteral("Pistas de la fila %1: %2");
inline const QString kNotChecked = QStringLiteral("sin comprobar");
inline const QString kNoKeys = QStringLiteral("ninguna");
inline const QString kOneGreen = QStringLiteral("1 verde");
inline const QString kGreens = QStringLiteral("%1 verdes");
inline const QString kOneBlack = QStringLiteral("1 negra");
inline const QString kBlacks = QStringLiteral("%1 negras");
inline const QString kSecretRow = QStringLiteral("Combinación secreta: %1");
inline const QString kClock = QStringLiteral("Tiempo: %1");
inline const QString kClockNotStarted = QStringLiteral("sin empezar");
inline const QString kResult = QStringLiteral("Resultado de la partida");
inline const QString kNameBox = QStringLiteral("Nombre del jugador");
inline const QString kClearName = QStringLiteral("Borrar el nombre");
inline const QString kDonate = QStringLiteral("Donar");
inline const QString kDonateHelp = QStringLiteral("Abre la página de donativos en el navegador");

inline const QString kRowInPlay = QStringLiteral("Fila %1 en juego");
// A checked row and its keys, as said when it is checked: "Fila 3: 2 verdes, 1 negra".
inline const QString kRowChecked = QStringLiteral("Fila %1: %2");
inline const QString kSymbolsOn = QStringLiteral("Símbolos activados");
inline const QString kSymbolsOff = QStringLiteral("Símbolos desactivados");
inline const QString kNewGame = QStringLiteral("Partida nueva");
// The colours a hint put in the row: "Pista: azul, rojo, amarillo, naranja".
inline const QString kHint = QStringLiteral("Pista: %1");
// "Intro" on a row not yet full, and "Retroceso" on an empty one.
inline const QString kOnePegMissing = QStringLiteral("Falta 1 ficha");
inline const QString kPegsMissing = QStringLiteral("Faltan %1 fichas");
inline const QString kRowEmpty = QStringLiteral("La fila %1 está vacía");
// The photo saved: its file's name, then its folder.
inline const QString kPhotoSaved = QStringLiteral("Foto guardada: %1, en la carpeta %2");
// How to play by keys, heard once a game as the palette first takes the focus; the whole list is
// under "Teclado…" and in the help.
inline const QString kKeysShort =
    QStringLiteral("1 a 8 colocan, Intro comprueba, P pista, F1 ayuda, Mayús+F10 menú");

// What the buttons do, for a screen reader.
inline const QString kCheckHelp = QStringLiteral("Comprueba la fila en juego (Intro)");
inline const QString kRestartHelp = QStringLiteral("Empieza una partida nueva");
inline const QString kPhotoHelp = QStringLiteral("Guarda una foto del tablero ganado");
inline const QString kFolderHelp = QStringLiteral("Abre la carpeta de las fotos");
inline const QString kHelpHelp = QStringLiteral("Abre la ayuda del juego (F1)");
inline const QString kExitHelp = QStringLiteral("Cierra el juego");

} // namespace cromadix::texts
