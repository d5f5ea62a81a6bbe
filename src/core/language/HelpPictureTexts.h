// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

// The help picture's own texts, drawn around the parts of the window by the help composer
// (tools/compose_help) into one picture per language; written as designed, slips and all.
namespace cromadix::texts
{

// |rows| is the number of rows a game has.
inline QString pictureTries(int rows)
{
    // The lookup uses the Spanish text exactly as it stands, two spaces after "Tiene" included, so
    // changing one character here loses the translation until the catalogues change too. The
    // number goes in after the lookup, since a text with "12" already in it would match no entry.
    // With 12 rows the Spanish reads "Tiene  12 oportunidades de averiguar la combinación
    // secreta".
    return QCoreApplication::translate(
               "HelpPicture", "Tiene  %1 oportunidades de averiguar la combinación secreta")
        .arg(rows);
}
// First half of one sentence that the next text ends. Each half is a separate entry for
// translators, so the two must be translated together to read on.
inline constexpr Text kPictureHidden1{
    "HelpPicture", QT_TRANSLATE_NOOP("HelpPicture", "Durante el juego los colores")};
inline constexpr Text kPictureHidden2{
    "HelpPicture", QT_TRANSLATE_NOOP("HelpPicture", "de la combinación secreta estan ocultos")};
inline constexpr Text kPictureClock{"HelpPicture",
                                    QT_TRANSLATE_NOOP("HelpPicture", "Duración de la partida")};
// Ends in a colon because the green, black and white entries below complete it. The literals join
// into one message, so each piece but the last needs its closing space to keep words apart.
inline constexpr Text kPictureRules{
    "HelpPicture",
    QT_TRANSLATE_NOOP("HelpPicture",
                      "El juego consiste en adivinar la combinación secreta arrastrando fichas de "
                      "colores desde el panel de selección hasta el panel activo. Después se pulsa "
                      "el botón de comprobación, que muestra las pistas en el panel de pistas. "
                      "Cada panel de pistas corresponde al panel activo de su izquierda. Las "
                      "pistas son fichas de tres colores:")};
inline constexpr Text kPictureGreen{"HelpPicture", QT_TRANSLATE_NOOP("HelpPicture", "Verde:")};
// Kept apart from its label "Verde:", which carries the colon; the black and white keys are split
// in the same way.
inline constexpr Text kPictureGreenMeans{
    "HelpPicture", QT_TRANSLATE_NOOP("HelpPicture", "Hay una ficha del color correcto y en la "
                                                    "posición correcta en el panel activo.")};
inline constexpr Text kPictureBlack{"HelpPicture", QT_TRANSLATE_NOOP("HelpPicture", "Negra:")};
inline constexpr Text kPictureBlackMeans{
    "HelpPicture", QT_TRANSLATE_NOOP("HelpPicture", "hay una ficha del color correcto pero en una "
                                                    "posición incorrecta en el panel activo.")};
inline constexpr Text kPictureWhite{"HelpPicture", QT_TRANSLATE_NOOP("HelpPicture", "Blanca:")};
inline constexpr Text kPictureWhiteMeans{
    "HelpPicture",
    QT_TRANSLATE_NOOP("HelpPicture", "La ficha no tiene ni el color ni la posicion correcta.")};
inline constexpr Text kPictureImportant{"HelpPicture",
                                        QT_TRANSLATE_NOOP("HelpPicture", "IMPORTANTE:")};
// The closing comma is deliberate: the sentence ends with the next text, which is separate because
// it alone is underlined.
inline constexpr Text kPictureImportantMeans{
    "HelpPicture", QT_TRANSLATE_NOOP("HelpPicture", "las pistas no dicen la posición ni el color "
                                                    "de las fichas acertadas o falladas,")};
// Underlined.
inline constexpr Text kPictureOnlyHowMany{
    "HelpPicture", QT_TRANSLATE_NOOP("HelpPicture", "solamente la cantidad")};
inline constexpr Text kPictureExample{"HelpPicture", QT_TRANSLATE_NOOP("HelpPicture", "Ejemplo:")};
// Bound to the board drawn below it: the row and the colours are written out, not filled in. The
// keys add up to the four pegs of a row: one green (fuchsia), two black (black and green pegs) and
// one white (yellow). Another row or other pegs in the drawing need this text and its translations
// changed as well.
inline constexpr Text kPictureExampleMeans{
    "HelpPicture",
    QT_TRANSLATE_NOOP("HelpPicture",
                      "en la fila 3 del tablero de abajo hay una pista verde por la ficha fucsia, "
                      "que tiene el color correcto en la posición correcta; dos negras por la "
                      "ficha negra y la verde, que tienen el color correcto en una posición "
                      "incorrecta; y una blanca por la amarilla, cuyo color no está en la "
                      "combinación.")};
inline constexpr Text kPictureActive{"HelpPicture",
                                     QT_TRANSLATE_NOOP("HelpPicture", "Panel activo")};
inline constexpr Text kPictureSelection{"HelpPicture",
                                        QT_TRANSLATE_NOOP("HelpPicture", "Panel de selección")};
inline constexpr Text kPictureKeys{"HelpPicture",
                                   QT_TRANSLATE_NOOP("HelpPicture", "Panel de pistas")};
inline constexpr Text kPictureShowsHelp{"HelpPicture",
                                        QT_TRANSLATE_NOOP("HelpPicture", "Muestra esta ayuda")};
// Runs on into the next text, which holds the full stop: "Reinicia el juego con otra combinación
// secreta."
inline constexpr Text kPictureRestart1{
    "HelpPicture", QT_TRANSLATE_NOOP("HelpPicture", "Reinicia el juego con otra")};
inline constexpr Text kPictureRestart2{"HelpPicture",
                                       QT_TRANSLATE_NOOP("HelpPicture", "combinación secreta.")};
inline constexpr Text kPictureCheck{"HelpPicture",
                                    QT_TRANSLATE_NOOP("HelpPicture", "Botón de comprobación")};
// Takes no number, unlike the tries text, so it can be drawn as it is once translated. It mentions
// the photo button and the folder button, and has to change if what a win shows changes.
inline constexpr Text kPictureAfterWin{
    "HelpPicture",
    QT_TRANSLATE_NOOP("HelpPicture",
                      "Si acierta la combinacion saldrá un mensaje de felicitación informandole de "
                      "las tiradas que ha realizado, y mostrará un botón para guardar una foto de "
                      "la partida y otro para abrir la carpeta de fotos.")};

} // namespace cromadix::texts
