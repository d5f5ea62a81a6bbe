// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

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

// The game's texts are written in Spanish; a translation is shipped as
// ":/i18n/cromadix_<language>.qm".
inline constexpr char kSourceLanguage[] = "es";

// Whether the game ships a translation into |language| ("en", "pt_BR").
bool hasTranslation(const QString &language);

// The language of the game's texts and of Qt's own: the desktop's choice as gettext reads it (each
// language of LANGUAGE's list in turn, then the first set of LC_ALL, LC_MESSAGES and LANG), the
// first that is Spanish or has a translation, most specific first ("pt_BR", then "pt"). LANGUAGE
// is not read when the locale is unset, "C" or "POSIX", as gettext does not; Spanish when nothing
// chosen has a translation.
QString gameLanguage(const Environment &environment = processVariable,
                     const std::function<bool(const QString &)> &translated = hasTranslation);

} // namespace cromadix
