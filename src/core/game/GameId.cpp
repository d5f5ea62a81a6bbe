// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameId.h"

#include <QRandomGenerator>

namespace cromadix
{

namespace
{
// Two 64-bit halves at 16 hex digits each.
constexpr int kIdDigits = 32;
}

QString newGameId()
{
    quint64 bits[2];
    QRandomGenerator::system()->fillRange(bits);
    // Zero padding keeps a small half at full width, 0x2a becoming fourteen zeros and 2a;
    // unpadded, the id would fail isGameId's length check.
    return QStringLiteral("%1%2")
        .arg(bits[0], 16, 16, QLatin1Char('0'))
        .arg(bits[1], 16, 16, QLatin1Char('0'));
}

bool isGameId(const QString &id)
{
    if (id.size() != kIdDigits)
        return false;
    // Uppercase A to F is refused too, as newGameId writes lowercase.
    for (const QChar c : id)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

} // namespace cromadix
