#pragma once

#include <QByteArray>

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

} // namespace cromadix::test
