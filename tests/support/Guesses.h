// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardSize.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <iterator>

namespace cromadix::test
{

// Four palette numbers ('1'..'8') that the code, written the same way, does not hold: a row
// that scores nothing and never ends the game.
inline QByteArray missingColours(const QByteArray &code)
{
    QByteArray guess;
    for (char c = '1'; c <= '8' && guess.size() < 4; ++c)
        if (!code.contains(c))
            guess += c;
    return guess;
}

// Rows written as palette numbers, no two alike and none of them the code "1234" nor "8362": a
// game against either code played through them is lost at its last row. Against "1234" the last
// scores GGNN, against "8362" GN--.
inline constexpr const char *kWrongGuesses[] = {"5678", "4321", "2143", "5612", "8765", "3412",
                                                "6587", "1243", "2134", "7856", "4312", "1324"};
static_assert(std::size(kWrongGuesses) >= std::size_t(kRows), "a wrong row for every row");

// The first |count| of them, as one script: "5678 4321 ...".
inline QString wrongRows(int count = kRows)
{
    QStringList rows;
    for (int n = 0; n < count; ++n)
        rows << QLatin1String(kWrongGuesses[n]);
    return rows.join(QLatin1Char(' '));
}

} // namespace cromadix::test
