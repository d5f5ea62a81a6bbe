// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserLocale.h"

#include <QFile>
#include <QList>

namespace cromadix
{

// Works out which locale and which text language the game follows from environment variables. Both
// gameLocale() and gameLanguage() start from chosenLocale(), which gives an empty name when
// nothing was chosen; each then falls back to Spanish. The environment and the translation check
// are passed in as functions, so the choice can be run without touching the real process.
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
    // This is tested after the search, not within it: LC_ALL=C ends the search and means no
    // choice, even if LANG names a language.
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

bool hasTranslation(const QString &language)
{
    return QFile::exists(QStringLiteral(":/i18n/cromadix_%1.qm").arg(language));
}

namespace
{

// "en_GB.UTF-8@euro" gives "en_GB" then "en".
QStringList languagesOf(const QByteArray &name)
{
    QString locale = QString::fromLatin1(name).section(QLatin1Char('@'), 0, 0);
    // Turns "pt-BR" into "pt_BR", so both spellings find the same translation.
    locale = locale.section(QLatin1Char('.'), 0, 0).replace(QLatin1Char('-'), QLatin1Char('_'));
    if (locale.isEmpty())
        return {};
    const QString language = locale.section(QLatin1Char('_'), 0, 0);
    return locale == language ? QStringList{language} : QStringList{locale, language};
}

} // namespace

QString gameLanguage(const Environment &environment,
                     const std::function<bool(const QString &)> &translated)
{
    // As gettext, LANGUAGE counts only once a locale is chosen for the messages.
    const QByteArray messages = chosenLocale("LC_MESSAGES", environment);
    if (messages.isEmpty())
        return QString::fromLatin1(kSourceLanguage);
    // The messages locale goes last, as the fallback to the list. An unset LANGUAGE splits into
    // one empty entry, which languagesOf() drops.
    QList<QByteArray> chosen = environment("LANGUAGE").split(':');
    chosen.append(messages);
    for (const QByteArray &entry : chosen)
        for (const QString &language : languagesOf(entry))
            if (language == QLatin1String(kSourceLanguage) || translated(language))
                return language;
    return QString::fromLatin1(kSourceLanguage);
}

} // namespace cromadix
