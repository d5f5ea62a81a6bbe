// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cromadix
{

// Writes a time with a locale's long time format, a QTime::toString pattern such as
// "h:mm:ss AP t" or "H時mm分ss秒 t". Only the hour, the minutes, the seconds and the morning or
// afternoon marker are written, each with the text the pattern holds between them; the time
// zone and what only frames it are left out. Minutes and seconds always take two digits; the
// hour takes two when the pattern doubles it. A pattern without an hour, minutes and seconds
// in that order counts as "H:mm:ss".

// |ms| (0..86 399 999) as elapsed time: hours 0..23, no marker.
QString clockText(const QString &pattern, long long ms);

// |ms| (0..86 399 999) as a time of day: with the pattern's marker, hours 1..12.
QString timeOfDayText(const QString &pattern, long long ms, const QString &amMarker,
                      const QString &pmMarker);

} // namespace cromadix
