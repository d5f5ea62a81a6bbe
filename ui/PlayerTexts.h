#pragma once

#include <QString>

#include <array>

// The texts that the additions for players show or speak, all in Spanish, kept together here.
namespace cromadix::texts
{

inline const QString kShowSymbols = QStringLiteral("Mostrar símbolos en las fichas");
inline const QString kSettingsNotSaved =
    QStringLiteral("No se ha podido guardar la preferencia en \"%1\"");

} // namespace cromadix::texts
