// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserLocale.h"

namespace cromadix
{

QByteArray processVariable(const char *name)
{
    return qgetenv(name);
}

namespace
{

// The player's choice, or empty.
QByteArray chosenLocale(const char *category, const Environment &environment)
{
    QByteArray name;
    for (const char *variable : {"LC_ALL", category, "LANG"}) {
        name = environment(variable);
        if (!name.isEmpty())
            break;
    }
    if (name == "C" || name == "POSIX" || name.startsWith("C."))
        return {};
    return name;
}

} // namespace

QByteArray gameLocale(const char *category, const Environment &environment)
{
    const QByteArray chosen = chosenLocale(category, environment);
    return chosen.isEmpty() ? QByteArray(kGameLocale) : chosen;
}

} // namespace cromadix
