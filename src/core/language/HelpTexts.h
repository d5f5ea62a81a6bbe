// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

// The help window: its caption, the rules and the donation text.
namespace cromadix::texts
{

// The help window.
inline constexpr Text kHelpTitle{"Help", QT_TRANSLATE_NOOP("Help", "Ayuda Cromadix")};
inline constexpr Text kHelpClose{"Help", QT_TRANSLATE_NOOP("Help", "Cerrar")};
// What the help picture shows, for a screen reader: the rules, then the keys.
inline constexpr Text kHelpPicture{"Help", QT_TRANSLATE_NOOP("Help", "Reglas del juego")};
// |rows| is the number of rows a game has.
inline QString helpRules(int rows)
{
    return QCoreApplication::translate(
               "Help",
               "Tienes %1 intentos para averiguar la combinación secreta: cuatro fichas de colores "
               "distintos entre ocho, ocultas durante la partida. Lleva fichas de la paleta a la "
               "fila en juego y pulsa Comprobar. Junto a la fila aparecen las pistas: una verde "
               "por "
               "cada ficha del color correcto en la posición correcta, una negra por cada ficha "
               "del "
               "color correcto en otra posición, y un hueco blanco por cada color que no está en "
               "la "
               "combinación. Las pistas no dicen qué fichas son, solo cuántas. El reloj mide la "
               "partida desde la primera fila comprobada. Si aciertas, un mensaje te dice los "
               "intentos y el tiempo, y puedes guardar una foto de la partida. Reiniciar empieza "
               "otra partida con otra combinación.")
        .arg(rows);
}

// The donation text as designed, its line breaks (CR LF) still in; the window shows it without
// them.
inline constexpr Text kDonationText{
    "Help",
    QT_TRANSLATE_NOOP(
        "Help",
        "Ayúdeme a seguir creando programas gratuitos para usted. \r\nSi lo desea puede contribuir "
        "haciendo un donativo a través de PayPal.\r\nPara ello pulse en la imagen de la derecha. "
        "Muchas gracias\r\n\r\n\r\n")};

} // namespace cromadix::texts
