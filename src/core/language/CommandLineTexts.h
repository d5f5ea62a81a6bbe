// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QCoreApplication>
#include <QString>

// The command line, answered before any window.
namespace cromadix::texts
{

// The source text stays Spanish here; the macro only marks it for translation and leaves the
// literal as it is. Both descriptions start after 17 characters, so a longer option means padding
// both lines again.
inline constexpr Text kUsage{
    "CommandLine",
    QT_TRANSLATE_NOOP("CommandLine",
                      "Uso: cromadix [--help | --version]\n"
                      "Cromadix, juego de descifrar una combinación de cuatro colores.\n"
                      "Sin opciones, abre la ventana del juego.\n"
                      "  -h, --help     muestra esta ayuda y termina\n"
                      "  -v, --version  muestra la versión y termina\n")};
// Left out of translation: "1.2.0" gives "Cromadix 1.2.0" with its line break already in.
inline QString versionLine(const QString &version)
{
    return QStringLiteral("Cromadix %1\n").arg(version);
}
// For when neither variable is set; a display that is named but does not answer has the next text.
inline constexpr Text kNoGraphicalSession{
    "CommandLine",
    QT_TRANSLATE_NOOP("CommandLine",
                      "Cromadix necesita una sesión gráfica: no hay ninguna pantalla en la que "
                      "mostrar la ventana (DISPLAY y WAYLAND_DISPLAY están sin indicar).\n")};
inline constexpr Text kDisplayUnreachable{
    "CommandLine",
    QT_TRANSLATE_NOOP("CommandLine",
                      "Cromadix necesita una sesión gráfica: la pantalla indicada en DISPLAY o "
                      "WAYLAND_DISPLAY no responde.\n")};

} // namespace cromadix::texts
