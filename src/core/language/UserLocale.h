// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <functional>

namespace cromadix
{

// Reads one environment variable; empty when it is unset.
using Environment = std::function<QByteArray(const char *name)>;

// The process's own environment.
QByteArray processVariable(const char *name);

// The game's language when the player chose none.
inline constexpr char kGameLocale[] = "es_ES.UTF-8";

// The locale the game follows for a category of the C library ("LC_TIME", "LC_MESSAGES"): the
// one the player chose, read as the C library reads it (the first set of LC_ALL, the category's
// own variable, LANG), or Spanish of Spain when none is chosen: unset, empty, "C", "POSIX" and
// "C.<codeset>" (Debian's default) choose nothing.
QByteArray gameLocale(const char *category, const Environment &environment = processVariable);

} // namespace cromadix
