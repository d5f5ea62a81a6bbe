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
    bool hourLeadingZero = false;
    bool twelveHour = false;
    bool markerFirst = false; // the morning/afternoon marker stands before the time
    QString timeSeparator = QStringLiteral(":");
    QString amMarker = QStringLiteral("AM");
    QString pmMarker = QStringLiteral("PM");
    QString shortDate = QStringLiteral("dd/MM/yyyy"); // a QDate::toString pattern

    static LocaleFormats fromLocale(const QLocale &locale);
};

// The time of day of |v|: rounded to the nearest millisecond, taken modulo 24 hours.
// A negative difference of date-times thus reads as the elapsed time.
long long timeOfDayMs(TDateTime v);

QString TimeToStr(TDateTime v, const LocaleFormats &formats);
QString DateTimeToStr(TDateTime v, const LocaleFormats &formats);

// Tokens: d dd m mm yy yyyy h hh n nn s ss; text in double or single quotes is copied;
// anything else is copied as it stands. No locale takes part.
QString FormatDateTime(const QString &format, TDateTime v);

inline const QString kDurationFormat = QStringLiteral("h \"horas\", n \"min. y \"s \"seg.\"");
inline const QString kPhotoStampFormat = QStringLiteral("dd-mm-yy_hh.nn.ss");

} // namespace cromadix
