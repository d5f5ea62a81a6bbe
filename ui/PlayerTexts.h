#pragma once

#include <QString>

#include <array>

// The texts that the additions for players show or speak, all in Spanish, kept together here.
namespace cromadix::texts
{

inline const QString kShowSymbols = QStringLiteral("Mostrar símbolos en las fichas");
inline const QString kPaletteKeys =
    QStringLiteral("Teclas: 1 a 8 ponen la ficha de esa posición en el primer hueco libre; "
                   "Retroceso quita la última; Intro comprueba; F1 abre la ayuda; "
                   "S muestra u oculta los símbolos");
inline const QString kSettingsNotSaved =
    QStringLiteral("No se ha podido guardar la preferencia en \"%1\"");

} // namespace cromadix::texts
