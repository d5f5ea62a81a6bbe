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

// The locale the player chose for a category of the C library ("LC_TIME", "LC_MESSAGES"), read
// as the C library reads it: LC_ALL, then the category's own variable, then LANG. Empty when
// none is chosen: unset, empty, "C", "POSIX" and "C.<codeset>" (Debian's default) choose nothing.
QByteArray chosenLocale(const char *category, const Environment &environment);

// The locale the game follows for a category: the player's choice, or Spanish of Spain.
QByteArray gameLocale(const char *category, const Environment &environment = processVariable);

} // namespace cromadix
