// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourTypes.h"
#include "DateTime.h"

#include <QDate>

#include <array>

// "Combinación del día": a code that is the same for every player on the same local date,
// from a fixed rule of the game's own (no library's random numbers, whose output differs
// between libraries), so that anyone can check it by hand. The rule is versioned: a change of
// it is a new version, never a silent edit.
namespace cromadix
{

inline constexpr int kDailyRuleVersion = 1;
inline constexpr int kOrderedCodes = 1680; // 8 * 7 * 6 * 5
// The affine map over the ordered codes: kDailyFactor is coprime with 1680 (2^4 * 3 * 5 * 7),
// so 1,680 consecutive days give 1,680 different codes.
inline constexpr int kDailyFactor = 1031;
inline constexpr int kDailyOffset = 577;

// The challenge of a local calendar date: 1 on 1 January 2026, one more each day after it (and
// 0, -1, ... before it). Only the date counts, never the hour, so a daylight-saving change
// neither skips nor repeats a day.
int challengeNumber(const QDate &day);
QDate challengeDate(int number);
// The challenge of the local date of |localNow|.
int challengeAt(TDateTime localNow);
// The index in 0..1679 of challenge |number|'s code: (1031 * number + 577) mod 1680.
int challengeCodeIndex(int number);
// Ordered code |index| (0..1679) as picks: each the position of the next colour among those not
// yet picked, in palette order (index = 210 p1 + 30 p2 + 5 p3 + p4), as drawCode takes them.
std::array<int, kCodeLength> picksOfCodeIndex(int index);
// The code of challenge |number| over the palette |colores|.
Code challengeCode(const Palette &colores, int number);

} // namespace cromadix
