// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateTime.h"

#include "TimeFormat.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace cromadix
{

namespace
{

// Day 0 of a TDateTime. Both conversions below count from it and dateOf adds to it; challengeAt in
// DailyCode.cpp spells the same date out, so the two must stay equal.
const QDate kEpoch(1899, 12, 30);

// A time such as 08:00, a third of a day, has no exact double, so date and time are both taken
// from whole milliseconds: 23:59:59.9999 moves to the next date and to 00:00 together.
long long roundedMs(TDateTime v)
{
    return std::llround(v * double(kMsPerDay));
}

QDate dateOf(TDateTime v)
{
    const long long ms = roundedMs(v);
    long long days = ms / kMsPerDay;
    // Integer division cuts towards zero, but a date before the epoch needs the floor: -0.25 is
    // -21,600,000 ms, whose quotient 0 becomes -1, 29 December 1899.
    if (ms < 0 && ms % kMsPerDay != 0)
        --days;
    return kEpoch.addDays(days);
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Length of the run of character c starting at i.
int runLength(const QString &s, qsizetype i)
{
    int n = 0;
    while (i + n < s.size() && s[i + n] == s[i])
        ++n;
    return n;
}

} // namespace

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int ms)
{
    const long long msOfDay = ((hour * 60LL + minute) * 60 + second) * 1000 + ms;
    return double(kEpoch.daysTo(QDate(year, month, day))) + double(msOfDay) / double(kMsPerDay);
}

TDateTime toTDateTime(const QDateTime &local)
{
    return double(kEpoch.daysTo(local.date())) +
           double(local.time().msecsSinceStartOfDay()) / double(kMsPerDay);
}

long long timeOfDayMs(TDateTime v)
{
    // The sign goes before the modulo, so -0.25 reads as 6 hours, not as a negative remainder.
    return std::llabs(roundedMs(v)) % kMsPerDay;
}

namespace
{

// Marks that set a direction (LRM, RLM, ALM, embeddings, overrides, isolates): a locale of a
// right-to-left script puts them around the fields of its dates.
QString withoutDirectionMarks(QString text)
{
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
               (u >= 0x2066 && u <= 0x2069);
    });
    return text;
}

} // namespace

LocaleFormats LocaleFormats::fromLocale(const QLocale &locale)
{
    LocaleFormats f;
    f.longTime = withoutDirectionMarks(locale.timeFormat(QLocale::LongFormat));
    f.shortDate = withoutDirectionMarks(locale.dateFormat(QLocale::ShortFormat));
    f.amMarker = withoutDirectionMarks(locale.amText());
    f.pmMarker = withoutDirectionMarks(locale.pmText());
    return f;
}

LocaleFormats LocaleFormats::fromLocaleName(const QByteArray &name)
{
    return fromLocale(QLocale(QString::fromLatin1(name)));
}

QString TimeToStr(TDateTime v, const LocaleFormats &f)
{
    return clockText(f.longTime, timeOfDayMs(v));
}

QString DateTimeToStr(TDateTime v, const LocaleFormats &f)
{
    // The C locale keeps the digits plain and any day or month names in English; the user's locale
    // enters through the patterns and markers in |f|.
    return QLocale::c().toString(dateOf(v), f.shortDate) + QLatin1Char(' ') +
           timeOfDayText(f.longTime, timeOfDayMs(v), f.amMarker, f.pmMarker);
}

// Walks the pattern one run of equal letters at a time. "n" is the minute, so "m" is the month
// wherever it stands: "dd-mm-yy_hh.nn.ss" gives "05-01-26_09.07.03" for 5 January 2026 at
// 09:07:03.
QString FormatDateTime(const QString &format, TDateTime v)
{
    const long long ms = timeOfDayMs(v);
    const int hour = int(ms / 3'600'000);
    const int minute = int(ms / 60'000 % 60);
    const int second = int(ms / 1000 % 60);
    const QDate date = dateOf(v);

    QString out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(c, i + 1);
            // An unclosed quote copies the rest; |stop| + 1 then lies past the end and the loop
            // finishes.
            const qsizetype stop = end < 0 ? format.size() : end;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const int n = runLength(format, i);
        auto number = [&](int value, int run) {
            out += run >= 2 ? twoDigits(value) : QString::number(value);
            // Takes at most two letters; the rest of a longer run is read anew. On day 5, "ddd"
            // gives "05" and then "5".
            i += qMin(run, 2);
        };
        switch (c.toLower().unicode()) {
        case 'd':
            number(date.day(), n);
            break;
        case 'm':
            number(date.month(), n);
            break;
        case 'h':
            number(hour, n);
            break;
        case 'n':
            number(minute, n);
            break;
        case 's':
            number(second, n);
            break;
        case 'y':
            // One to three letters print two digits and use up the whole run; from four on, four
            // are taken and the rest starts a new run.
            if (n >= 4) {
                out += QString::number(date.year());
                i += 4;
            } else {
                out += twoDigits(date.year() % 100);
                i += n;
            }
            break;
        default:
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace cromadix
