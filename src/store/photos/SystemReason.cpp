// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemReason.h"

#include <QCoreApplication>

#include <locale.h>

namespace cromadix
{

namespace
{

// Error numbers on Linux stay well below this.
constexpr int kLastErrorNumber = 255;

// The error number whose text Qt writes as |reason|, or 0.
int errorNumberOf(const QString &reason)
{
    if (reason.isEmpty())
        return 0;
    for (int error = 1; error <= kLastErrorNumber; ++error)
        if (qt_error_string(error) == reason)
            return error;
    return 0;
}

} // namespace

QString systemReason(int error, const QByteArray &messagesLocale)
{
    locale_t messages = newlocale(LC_MESSAGES_MASK, messagesLocale.constData(), locale_t(nullptr));
    if (!messages)
        return {};
    // The text comes in the character set of LC_CTYPE: take UTF-8, whatever the locale's own.
    locale_t both = newlocale(LC_CTYPE_MASK, "C.UTF-8", messages);
    if (!both) {
        freelocale(messages);
        return {};
    }
    const QString text = QString::fromUtf8(strerror_l(error, both));
    freelocale(both);
    return text;
}

QString playerReason(const QString &qtReason, const QByteArray &messagesLocale)
{
    const int error = errorNumberOf(qtReason);
    if (error == 0)
        return qtReason;
    // Qt's own few are looked up by their English text, the C library's.
    const QString english = systemReason(error, "C");
    const QString translated =
        QCoreApplication::translate("QIODevice", english.toUtf8().constData());
    if (translated != english)
        return translated;
    const QString local = systemReason(error, messagesLocale);
    return local.isEmpty() ? qtReason : local;
}

} // namespace cromadix
