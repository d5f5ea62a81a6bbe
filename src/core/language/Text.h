// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <utility>

namespace cromadix::texts
{

// A text a player reads or hears, as written in Spanish (the source language) with the context
// it is translated in. It is looked up in the installed translation each time it is read, so a
// constant may be defined before the translation is loaded. Define one with the source marked
// for lupdate: Text{"Window", QT_TRANSLATE_NOOP("Window", "Salir")}.
struct Text {
    const char *context;
    const char *source;

    QString toString() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return toString(); }

    template <typename... Args> QString arg(Args &&...args) const
    {
        return toString().arg(std::forward<Args>(args)...);
    }
};

inline QString operator+(const Text &text, const QString &more)
{
    return text.toString() + more;
}
inline QString operator+(const QString &before, const Text &text)
{
    return before + text.toString();
}
inline QString operator+(const Text &text, QChar more)
{
    return text.toString() + more;
}

} // namespace cromadix::texts
