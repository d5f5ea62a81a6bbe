/*
 * Converts between calendar values and a day count held in a double, and writes such counts as
 * text. Reading goes through one rounding to whole milliseconds, from which the date and the time
 * of day are both taken. Locale settings are first boiled down to a plain struct, which the two
 * locale-style writers use; the token-based writer takes its pattern alone.
 */
#include "DateTime.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace cromadix
{

namespace
{

const QDate kEpoch(1899, 12, 30);

long long roundedMs(TDateTime v)
{
    // A fraction of a day is seldom exact in a double, so truncating could lose a millisecond.
    // Because date and time share this rounding, a value a hair below midnight moves to the next
    // day and to 00:00:00 together.
    return std::llround(v * double(kMsPerDay));
}

QDate dateOf(TDateTime v)
{
    const long long ms = roundedMs(v);
    long long days = ms / kMsPerDay;
    // Integer division truncates toward zero, but a date needs the floor: -0.25 gives 0 days,
    // corrected to -1, hence 1899-12-29.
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
    // The sign is dropped before the modulo, so -0.25 reads as 06:00 and callers may subtract in
    // either order. Differences of a day or more lose their whole days.
    return std::llabs(roundedMs(v)) % kMsPerDay;
}

LocaleFormats LocaleFormats::fromLocale(const QLocale &locale)
{
    LocaleFormats f;
    const QString fmt = locale.timeFormat(QLocale::LongFormat);
    qsizetype hourAt = -1, markerAt = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if ((c == QLatin1Char('h') || c == QLatin1Char('H')) && hourAt < 0) {
            hourAt = i;
            const int n = runLength(fmt, i);
            f.hourLeadingZero = n >= 2;
            qsizetype j = i + n;
            qsizetype k = j;
            while (k < fmt.size() && fmt[k] != QLatin1Char('m'))
                ++k;
            // The separator is whatever stands between the hour letters and the next m: "HH:mm"
            // gives ":" and "HH'h'mm" gives "h" once the quotes are removed. With nothing between
            // them, or no m, the default stays.
            if (k > j && k < fmt.size())
                f.timeSeparator = fmt.mid(j, k - j).remove(QLatin1Char('\''));
        } else if ((c == QLatin1Char('a') || c == QLatin1Char('A')) && markerAt < 0) {
            markerAt = i;
        }
    }
    f.twelveHour = markerAt >= 0;
    f.markerFirst = f.twelveHour && hourAt >= 0 && markerAt < hourAt;
    f.amMarker = locale.amText();
    f.pmMarker = locale.pmText();
    f.shortDate = locale.dateFormat(QLocale::ShortFormat);
    return f;
}

QString TimeToStr(TDateTime v, const LocaleFormats &f)
{
    const long long ms = timeOfDayMs(v);
    const int h = int(ms / 3'600'000);
    const int n = int(ms / 60'000 % 60);
    const int s = int(ms / 1000 % 60);
    int shownHour = h;
    if (f.twelveHour) {
        // Hours 0 and 12 both leave remainder 0 and are shown as 12; the marker is chosen from h,
        // not from shownHour, to tell them apart.
        shownHour = h % 12;
        if (shownHour == 0)
            shownHour = 12;
    }
    QString text = f.hourLeadingZero ? twoDigits(shownHour) : QString::number(shownHour);
    text += f.timeSeparator + twoDigits(n) + f.timeSeparator + twoDigits(s);
    if (f.twelveHour) {
        const QString &marker = h < 12 ? f.amMarker : f.pmMarker;
        text = f.markerFirst ? marker + QLatin1Char(' ') + text : text + QLatin1Char(' ') + marker;
    }
    return text;
}

QString DateTimeToStr(TDateTime v, const LocaleFormats &f)
{
    return QLocale::c().toString(dateOf(v), f.shortDate) + QLatin1Char(' ') + TimeToStr(v, f);
}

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
            // An unclosed quote copies the rest of the format, and stop + 1 then ends the loop.
            const qsizetype stop = end < 0 ? format.size() : end;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const int n = runLength(format, i);
        auto number = [&](int value, int run) {
            out += run >= 2 ? twoDigits(value) : QString::number(value);
            // At most two letters are consumed per token, so a longer run is read as several:
            // "ddd" on the 5th gives "05" and then "5".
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
        // Minutes use n because m is taken by the month, wherever it stands.
        case 'n':
            number(minute, n);
            break;
        case 's':
            number(second, n);
            break;
        case 'y':
            if (n >= 4) {
                out += QString::number(date.year());
                i += 4;
            } else {
                // A run of one to three y is consumed whole and gives two digits, 26 for 2026.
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
