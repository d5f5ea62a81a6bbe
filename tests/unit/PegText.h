// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PegColour.h"

#include <QString>

#include <algorithm>

// Fixtures write a code or a guess as palette numbers ("1234"), keys as G/N/- (green, black,
// blank).
namespace cromadix::test
{

inline Code code(const char *digits)
{
    Code c{};
    for (int i = 0; i < kCodeLength; ++i)
        c[std::size_t(i)] = kPalette[std::size_t(digits[i] - '1')];
    return c;
}

// A peg as its palette number, S when empty.
inline QChar pegLetter(TColor c)
{
    if (c == clSilver)
        return QLatin1Char('S');
    const auto at = std::find(kPalette.begin(), kPalette.end(), c);
    return at == kPalette.end() ? QLatin1Char('?') : QChar(u'1' + int(at - kPalette.begin()));
}

inline QChar keyLetter(TColor c)
{
    if (c == clGreen)
        return QLatin1Char('G');
    if (c == clBlack)
        return QLatin1Char('N');
    if (c == clBtnFace)
        return QLatin1Char('-');
    return QLatin1Char('?');
}

} // namespace cromadix::test
