#include "ClockTable.h"
#include "DateTime.h"

#include <QLocale>
#include <QTest>

using namespace cromadix;
Q_DECLARE_METATYPE(cromadix::LocaleFormats)

namespace
{
LocaleFormats spanish() // 24-hour, no leading zero, day first
{
    LocaleFormats f;
    f.shortDate = QStringLiteral("dd/MM/yyyy");
    return f;
}
LocaleFormats english() // 12-hour with a marker after the time
{
    LocaleFormats f;
    f.twelveHour = true;
    f.shortDate = QStringLiteral("M/d/yy");
    return f;
}
TDateTime ms(long long n)
{
    return double(n) / double(kMsPerDay);
}
} // namespace

class DateTimeTest : public QObject
{
    Q_OBJECT
private slots:
    void elapsedTimeReadsAsClockAndDuration_data();
    void elapsedTimeReadsAsClockAndDuration();
    void timeFollowsTheLocaleFormat_data();
    void timeFollowsTheLocaleFormat();
    void dateTimeOfTheWin();
    void photoStampIsTheSameEverywhere_data();
    void photoStampIsTheSameEverywhere();
    void localeFormatsAreReadFromQtPatterns_data();
    void localeFormatsAreReadFromQtPatterns();
};

void DateTimeTest::elapsedTimeReadsAsClockAndDuration_data()
{
    test::addClockTable();
    QTest::newRow("nothing") << 0LL << "0:00:00"
                             << "0 horas, 0 min. y 0 seg.";
    QTest::newRow("milliseconds dropped") << 7'999LL << "0:00:07"
                                          << "0 horas, 0 min. y 7 seg.";
    QTest::newRow("just under a day") << 86'399'000LL << "23:59:59"
                                      << "23 horas, 59 min. y 59 seg.";
}

void DateTimeTest::elapsedTimeReadsAsClockAndDuration()
{
    QFETCH(long long, elapsedMs);
    QFETCH(QString, clock);
    QFETCH(QString, duration);
    // As the game computes it: start minus now, a negative number of days, from a real date.
    const TDateTime start = EncodeDateTime(2013, 2, 21, 18, 5, 9, 250);
    const TDateTime now = start + ms(elapsedMs);
    QCOMPARE(TimeToStr(start - now, spanish()), clock);
    QCOMPARE(FormatDateTime(kDurationFormat, start - now), duration);
}

void DateTimeTest::timeFollowsTheLocaleFormat_data()
{
    QTest::addColumn<LocaleFormats>("formats");
    QTest::addColumn<long long>("timeMs");
    QTest::addColumn<QString>("text");

    LocaleFormats zero = spanish();
    zero.hourLeadingZero = true;
    LocaleFormats dotted = spanish();
    dotted.timeSeparator = QStringLiteral(".");
    LocaleFormats markerFirst = english();
    markerFirst.markerFirst = true;
    markerFirst.amMarker = QStringLiteral("午前");
    markerFirst.pmMarker = QStringLiteral("午後");

    QTest::newRow("no leading zero") << spanish() << 303'000LL << "0:05:03";
    QTest::newRow("leading zero") << zero << 303'000LL << "00:05:03";
    QTest::newRow("separator") << dotted << 3'723'000LL << "1.02.03";
    QTest::newRow("12-hour midnight") << english() << 303'000LL << "12:05:03 AM";
    QTest::newRow("12-hour noon") << english() << 43'200'000LL << "12:00:00 PM";
    QTest::newRow("12-hour evening") << english() << 65'109'000LL << "6:05:09 PM";
    QTest::newRow("marker first") << markerFirst << 65'109'000LL << "午後 6:05:09";
}

void DateTimeTest::timeFollowsTheLocaleFormat()
{
    QFETCH(LocaleFormats, formats);
    QFETCH(long long, timeMs);
    QFETCH(QString, text);
    QCOMPARE(TimeToStr(-ms(timeMs), formats), text);
    QCOMPARE(TimeToStr(EncodeDateTime(2020, 1, 1) + ms(timeMs), formats), text);
}

void DateTimeTest::dateTimeOfTheWin()
{
    const TDateTime win = EncodeDateTime(2013, 2, 21, 18, 5, 9, 400);
    QCOMPARE(DateTimeToStr(win, spanish()), QStringLiteral("21/02/2013 18:05:09"));
    QCOMPARE(DateTimeToStr(win, english()), QStringLiteral("2/21/13 6:05:09 PM"));
    // 999.6 ms before midnight rounds to the next day.
    const TDateTime late = EncodeDateTime(2013, 2, 21, 23, 59, 59, 999) + 0.6 / double(kMsPerDay);
    QCOMPARE(DateTimeToStr(late, spanish()), QStringLiteral("22/02/2013 0:00:00"));
}

void DateTimeTest::photoStampIsTheSameEverywhere_data()
{
    QTest::addColumn<TDateTime>("when");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("example") << EncodeDateTime(2013, 2, 21, 18, 5, 9) << "21-02-13_18.05.09";
    QTest::newRow("small numbers") << EncodeDateTime(2001, 1, 2, 3, 4, 5) << "02-01-01_03.04.05";
    QTest::newRow("year 2000") << EncodeDateTime(2000, 12, 31, 23, 59, 59, 400)
                               << "31-12-00_23.59.59";
    QTest::newRow("before 1900") << EncodeDateTime(1899, 12, 30, 0, 0, 1) << "30-12-99_00.00.01";
}

void DateTimeTest::photoStampIsTheSameEverywhere()
{
    QFETCH(TDateTime, when);
    QFETCH(QString, stamp);
    QCOMPARE(FormatDateTime(kPhotoStampFormat, when), stamp);
}

void DateTimeTest::localeFormatsAreReadFromQtPatterns_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("at18h05m09s");
    QTest::newRow("es_ES") << "es_ES"
                           << "18:05:09";
    QTest::newRow("en_US") << "en_US"
                           << "6:05:09 PM";
    QTest::newRow("de_DE") << "de_DE"
                           << "18:05:09";
}

void DateTimeTest::localeFormatsAreReadFromQtPatterns()
{
    QFETCH(QString, localeName);
    QFETCH(QString, at18h05m09s);
    const LocaleFormats f = LocaleFormats::fromLocale(QLocale(localeName));
    QCOMPARE(TimeToStr(EncodeDateTime(2013, 2, 21, 18, 5, 9), f), at18h05m09s);
}

QTEST_APPLESS_MAIN(DateTimeTest)
#include "tst_datetime.moc"
