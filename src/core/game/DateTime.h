// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDateTime;
class QLocale;

namespace cromadix
{

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

inline constexpr long long kMsPerDay = 86'400'000;

TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int ms = 0);
TDateTime toTDateTime(const QDateTime &local);

// The user's long time and short date formats, as values so that tests can fix them.
struct LocaleFormats {
    QString longTime = QStringLiteral("H:mm:ss");     // a QTime::toString pattern
    QString shortDate = QStringLiteral("dd/MM/yyyy"); // a QDate::toString pattern
    QString amMarker = QStringLiteral("AM");
    QString pmMarker = QStringLiteral("PM");

    // The locale's formats with its direction marks left out: the game's texts read left to
    // right whatever the locale.
    static LocaleFormats fromLocale(const QLocale &locale);
    // The formats of a locale named as in the environment ("es_ES.UTF-8").
    static LocaleFormats fromLocaleName(const QByteArray &name);
};

// The time of day of |v|: rounded to the nearest millisecond, taken modulo 24 hours.
// A negative difference of date-times thus reads as the elapsed time.
long long timeOfDayMs(TDateTime v);

// A count of milliseconds as a TDateTime span.
inline TDateTime daysFromMs(long long ms)
{
    return double(ms) / double(kMsPerDay);
}

// The clock: |v| read as elapsed time, hours 0..23, minutes and seconds, in the order and with
// the separators of the long time format. No 12-hour clock and no morning or afternoon marker
// apply: it is a duration, not a time of day.
QString TimeToStr(TDateTime v, const LocaleFormats &formats);
// The date of |v| in the short date format, a blank, and its time of day in the long time
// format, the 12-hour clock and its marker included.
QString DateTimeToStr(TDateTime v, const LocaleFormats &formats);

// Tokens: d dd m mm yy yyyy h hh n nn s ss; text in double or single quotes is copied;
// anything else is copied as it stands. No locale takes part.
QString FormatDateTime(const QString &format, TDateTime v);

inline const QString kPhotoStampFormat = QStringLiteral("dd-mm-yy_hh.nn.ss");

} // namespace cromadix
