// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

// The game clock as a player reads it: elapsed time, the clock label (24-hour locale without a
// leading zero) and the duration piece of the win message.
namespace cromadix::test
{

inline void addClockTable()
{
    QTest::addColumn<long long>("elapsedMs");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("duration");
    QTest::newRow("7 s") << 7'000LL << "0:00:07"
                         << "0 horas, 0 min. y 7 seg.";
    QTest::newRow("2 min 7 s") << 127'000LL << "0:02:07"
                               << "0 horas, 2 min. y 7 seg.";
    QTest::newRow("1 h 2 min 3 s") << 3'723'000LL << "1:02:03"
                                   << "1 horas, 2 min. y 3 seg.";
    QTest::newRow("25 h 0 min 4 s") << 90'004'000LL << "1:00:04"
                                    << "1 horas, 0 min. y 4 seg.";
}

} // namespace cromadix::test
