// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace cromadix
{

// The reason Qt gave for a failed file operation, as the player reads it. Qt writes a system
// error either from its own translations (a few errors) or from the C library in whatever
// language the process happens to be in. This gives Qt's translation where the installed
// translators hold one, otherwise the C library's text for the same error number in
// |messagesLocale| (a locale name as in the environment, "es_ES.UTF-8"). A reason that is no
// system error's text, or a locale the system does not have, leaves the reason as it is.
QString playerReason(const QString &qtReason, const QByteArray &messagesLocale);

// The C library's text for |error| in |messagesLocale|; empty when the system lacks the locale.
QString systemReason(int error, const QByteArray &messagesLocale);

} // namespace cromadix
