// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockTable.h"
#include "DateTime.h"
#include "GameEndTexts.h"
#include "UserLocale.h"

#include <QLocale>
#include <QTest>

using namespace cromadix;
// Checks how times become text and how a locale and a language are picked from environment
// variables. The formatting tests hand a TDateTime, which is a number of days, to TimeToStr() for
// durations, to DateTimeToStr() for moments, or to FormatDateTime() with a fixed pattern. The
// environment tests pass in a list of settings in place of the process environment, so the result
// does not depend on the desktop running them. LocaleFormats is declared as a metatype because a
// test table carries it in a column.
Q_DECLARE_METATYPE(cromadix::LocaleFormats)

namespace
{
// Written out by hand, so the texts expected from these formats do not hang on Qt's locale data.
LocaleFormats spanish() // 24-hour, no leading zero, day first
{
    LocaleFormats f;
    f.longTime = QStringLiteral("H:mm:ss");
    f.shortDate = QStringLiteral("dd/MM/yyyy");
    return f;
}
// Replaces only the time pattern: a date written with the result still reads dd/MM/yyyy.
LocaleFormats withTime(const QString &longTime)
{
    LocaleFormats f = spanish();
    f.longTime = longTime;
    return f;
}
LocaleFormats english() // 12-hour with a marker after the time
{
    LocaleFormats f;
    // The markers are left unset, yet the rows using these formats expect AM and PM, so both must
    // appear without being given.
    f.longTime = QStringLiteral("h:mm:ss AP t");
    f.shortDate = QStringLiteral("M/d/yy");
    return f;
}
TDateTime ms(long long n)
{
    // Both sides become double before the division, since a whole-number division would lose any
    // part of a day.
    return double(n) / double(kMsPerDay);
}
// An environment holding only the variables listed, "NAME=value" each.
Environment environmentOf(const QStringList &variables)
{
    // The list is captured by value, so the returned function stays usable after the caller's list
    // is gone.
    return [variables](const char *name) {
        // The name is what stands before the first "=" and the value is everything after it.
        // "LC_ALL=" is therefore a variable that is set but empty, and the first entry with a
        // matching name wins.
        for (const QString &v : variables)
            if (v.section(u'=', 0, 0) == QLatin1String(name))
                return v.section(u'=', 1).toUtf8();
        // A variable not listed gives a null array, as qgetenv() does for an unset one.
        return QByteArray();
    };
}
} // namespace

// Qt Test calls the slot with the _data suffix before the test of the same name, then runs that
// test once per row. QFETCH finds a column by name and type, so a renamed or retyped column must
// change in both places.
class DateTimeTest : public QObject
{
    Q_OBJECT
private slots:
    void elapsedTimeReadsAsClockAndDuration_data();
    void elapsedTimeReadsAsClockAndDuration();
    void clockIsADurationInTheLocalesOwnOrder_data();
    void clockIsADurationInTheLocalesOwnOrder();
    void dateTimeOfTheWinIsATimeOfDay_data();
    void dateTimeOfTheWinIsATimeOfDay();
    void photoStampIsTheSameEverywhere_data();
    void photoStampIsTheSameEverywhere();
    void localeFormatsAreReadFromQtPatterns_data();
    void localeFormatsAreReadFromQtPatterns();
    void noLocaleChosenMeansSpanish_data();
    void noLocaleChosenMeansSpanish();
    void languageFollowsTheDesktopOrSpanish_data();
    void languageFollowsTheDesktopOrSpanish();
};

void DateTimeTest::elapsedTimeReadsAsClockAndDuration_data()
{
    // This has to come first: the columns elapsedMs, clock and duration, which the rows below
    // fill, are not added here.
    test::addClockTable();
    QTest::newRow("nothing") << 0LL << "0:00:00"
                             << "0 horas, 0 min. y 0 seg.";
    // The fraction is cut, not rounded: 7'999 ms reads as 7 seconds, not 8.
    QTest::newRow("milliseconds dropped") << 7'999LL << "0:00:07"
                                          << "0 horas, 0 min. y 7 seg.";
    // 86'399 s is 23 x 3600 + 59 x 60 + 59, the last whole second before a full day.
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
    // Adding a small fraction to a large day count loses its last bits, so start - now is only
    // nearly the elapsed time. The formatting must still reach the right second.
    const TDateTime now = start + ms(elapsedMs);
    QCOMPARE(TimeToStr(start - now, spanish()), clock);
    QCOMPARE(FormatDateTime(texts::kDurationFormat, start - now), duration);
}

void DateTimeTest::clockIsADurationInTheLocalesOwnOrder_data()
{
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<long long>("elapsedMs");
    QTest::addColumn<QString>("clock");

    // 303 s is 5 min 3 s. The hour's width follows the pattern, H or HH.
    QTest::newRow("no leading zero") << "H:mm:ss" << 303'000LL << "0:05:03";
    QTest::newRow("leading zero") << "HH:mm:ss t" << 303'000LL << "00:05:03";
    QTest::newRow("separator") << "H.mm.ss" << 3'723'000LL << "1.02.03";
    // A 12-hour locale still counts from zero and shows no marker.
    QTest::newRow("12-hour locale, two seconds in") << "h:mm:ss AP t" << 2'000LL << "0:00:02";
    // 65'109 s is 18 h 5 min 9 s. A duration does not wrap at twelve, although the pattern has a
    // 12-hour field.
    QTest::newRow("12-hour locale, past noon") << "h:mm:ss AP t" << 65'109'000LL << "18:05:09";
    // The marker goes together with the space after it, and minutes and seconds get two digits
    // even where the pattern has a single m or s.
    QTest::newRow("marker before the hour") << "AP h시 m분 s초 t" << 2'000LL << "0시 00분 02초";
    // Text directly after the seconds is kept as a unit, while the space and zone behind it are
    // dropped.
    QTest::newRow("a separator of each kind") << "H時mm分ss秒 t" << 3'723'000LL << "1時02分03秒";
    QTest::newRow("zone in brackets left out") << "H:mm:ss (t)" << 303'000LL << "0:05:03";
    QTest::newRow("zone after a comma left out") << "HH:mm:ss, t" << 303'000LL << "00:05:03";
    // Quoted letters are plain text: the 'h' and 's' here must not be read as fields.
    QTest::newRow("quoted units") << "HH 'h' mm 'min' ss 's' t" << 303'000LL << "00 h 05 min 03 s";
    QTest::newRow("a doubled quote") << "H''mm''ss" << 303'000LL << "0'05'03";
    QTest::newRow("text before the hour left out") << "'kl'. HH:mm:ss t" << 303'000LL << "00:05:03";
    // The hour is shown even if the pattern has none, since a duration without it could be
    // misread.
    QTest::newRow("no hour in the pattern") << "mm:ss" << 303'000LL << "0:05:03";
}

void DateTimeTest::clockIsADurationInTheLocalesOwnOrder()
{
    QFETCH(QString, longTime);
    QFETCH(long long, elapsedMs);
    QFETCH(QString, clock);
    const LocaleFormats f = withTime(longTime);
    // The sign must not matter to the text, so a negative count made by hand and the one from
    // daysFromMs() are held to the same clock.
    QCOMPARE(TimeToStr(-ms(elapsedMs), f), clock);
    QCOMPARE(TimeToStr(daysFromMs(elapsedMs), f), clock);
}

// Here the same patterns describe a time of day: the marker is written and picks the 12-hour
// count, while the zone is still left out.
void DateTimeTest::dateTimeOfTheWinIsATimeOfDay_data()
{
    QTest::addColumn<LocaleFormats>("formats");
    QTest::addColumn<TDateTime>("when");
    QTest::addColumn<QString>("text");

    const TDateTime evening = EncodeDateTime(2013, 2, 21, 18, 5, 9, 400);
    // Only the time part is Korean; the date pattern stays the Spanish one.
    LocaleFormats korean = withTime(QStringLiteral("AP h시 m분 s초 t"));
    korean.amMarker = QStringLiteral("오전");
    korean.pmMarker = QStringLiteral("오후");

    QTest::newRow("24-hour") << spanish() << evening << "21/02/2013 18:05:09";
    QTest::newRow("12-hour evening") << english() << evening << "2/21/13 6:05:09 PM";
    // Hour 0 reads as 12 AM, and hour 12 in the next row as 12 PM.
    QTest::newRow("12-hour midnight")
        << english() << EncodeDateTime(2013, 2, 21, 0, 5, 3) << "2/21/13 12:05:03 AM";
    QTest::newRow("12-hour noon") << english() << EncodeDateTime(2013, 2, 21, 12)
                                  << "2/21/13 12:00:00 PM";
    QTest::newRow("marker before the hour") << korean << evening << "21/02/2013 오후 6시 05분 09초";
    QTest::newRow("a separator of each kind")
        << withTime(QStringLiteral("H時mm分ss秒 t")) << evening << "21/02/2013 18時05分09秒";
    // 999.6 ms before midnight rounds to the next day.
    QTest::newRow("rounded into the next day")
        << spanish() << EncodeDateTime(2013, 2, 21, 23, 59, 59, 999) + 0.6 / double(kMsPerDay)
        << "22/02/2013 0:00:00";
}

void DateTimeTest::dateTimeOfTheWinIsATimeOfDay()
{
    QFETCH(LocaleFormats, formats);
    QFETCH(TDateTime, when);
    QFETCH(QString, text);
    QCOMPARE(DateTimeToStr(when, formats), text);
}

void DateTimeTest::photoStampIsTheSameEverywhere_data()
{
    QTest::addColumn<TDateTime>("when");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("example") << EncodeDateTime(2013, 2, 21, 18, 5, 9) << "21-02-13_18.05.09";
    QTest::newRow("small numbers") << EncodeDateTime(2001, 1, 2, 3, 4, 5) << "02-01-01_03.04.05";
    // The 400 ms are dropped and must not carry the stamp into 2001.
    QTest::newRow("year 2000") << EncodeDateTime(2000, 12, 31, 23, 59, 59, 400)
                               << "31-12-00_23.59.59";
    // The year is its last two digits, so 1899 gives 99 just as 2000 gives 00.
    QTest::newRow("before 1900") << EncodeDateTime(1899, 12, 30, 0, 0, 1) << "30-12-99_00.00.01";
}

void DateTimeTest::photoStampIsTheSameEverywhere()
{
    QFETCH(TDateTime, when);
    QFETCH(QString, stamp);
    // No LocaleFormats is passed, so the pattern alone decides the stamp.
    QCOMPARE(FormatDateTime(kPhotoStampFormat, when), stamp);
}

void DateTimeTest::localeFormatsAreReadFromQtPatterns_data()
{
    QTest::addColumn<QByteArray>("localeName");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("win");

    // One time pattern per locale serves both columns: for en_US the clock counts from 0 without a
    // marker, while the win reads 6:05:09 PM. The texts rest on the locale data Qt carries, so a
    // change there can alter them.
    QTest::newRow("es_ES") << QByteArray("es_ES.UTF-8") << "0:00:02"
                           << "21/2/13 18:05:09";
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << "0:00:02"
                           << "2/21/13 6:05:09 PM";
    QTest::newRow("de_DE") << QByteArray("de_DE") << "00:00:02"
                           << "21.02.13 18:05:09";
    QTest::newRow("ja_JP") << QByteArray("ja_JP.UTF-8") << "0時00分02秒"
                           << "2013/02/21 18時05分09秒";
    // Without the right-to-left marks around its fields, the date reads left to right.
    QTest::newRow("ar_EG") << QByteArray("ar_EG.UTF-8") << "0:00:02"
                           << QStringLiteral("21/2/2013 6:05:09 م");
}

void DateTimeTest::localeFormatsAreReadFromQtPatterns()
{
    QFETCH(QByteArray, localeName);
    QFETCH(QString, clock);
    QFETCH(QString, win);
    const LocaleFormats f = LocaleFormats::fromLocaleName(localeName);
    QCOMPARE(TimeToStr(daysFromMs(2'000), f), clock);
    QCOMPARE(DateTimeToStr(EncodeDateTime(2013, 2, 21, 18, 5, 9), f), win);
}

void DateTimeTest::languageFollowsTheDesktopOrSpanish_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    // As if English and Brazilian Portuguese were translated.
    QTest::newRow("LANGUAGE=en:es") << QStringList{"LANGUAGE=en:es", "LANG=es_ES.UTF-8"} << "en";
    QTest::newRow("LANGUAGE=es:en") << QStringList{"LANGUAGE=es:en", "LANG=en_GB.UTF-8"} << "es";
    // The list is tried in order: de and fr have no translation in this test, so en is the first
    // hit.
    QTest::newRow("LANGUAGE skips the untranslated")
        << QStringList{"LANGUAGE=de:fr:en", "LANG=de_DE.UTF-8"} << "en";
    // The full name pt_BR is tried before it is shortened to pt, which is not translated here.
    QTest::newRow("LANGUAGE, territory first")
        << QStringList{"LANGUAGE=pt_BR:en", "LANG=pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("LANGUAGE falls back to the language")
        << QStringList{"LANGUAGE=en_AU", "LANG=de_DE.UTF-8"} << "en";
    // LC_ALL=C hides LANG and counts as no locale chosen. LANGUAGE is then ignored and Spanish
    // remains.
    QTest::newRow("LANGUAGE unread under LC_ALL=C")
        << QStringList{"LANGUAGE=en", "LC_ALL=C", "LANG=en_US.UTF-8"} << "es";
    QTest::newRow("LANGUAGE unread with no locale") << QStringList{"LANGUAGE=en"} << "es";
    QTest::newRow("LANGUAGE unread under LANG=C.UTF-8")
        << QStringList{"LANGUAGE=en", "LANG=C.UTF-8"} << "es";
    QTest::newRow("LANG=en_GB.UTF-8") << QStringList{"LANG=en_GB.UTF-8"} << "en";
    QTest::newRow("LANG=en_US with a modifier") << QStringList{"LANG=en_US.UTF-8@x"} << "en";
    QTest::newRow("LC_ALL=C") << QStringList{"LC_ALL=C", "LANG=en_US.UTF-8"} << "es";
    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "es";
    QTest::newRow("LANG unset") << QStringList{} << "es";
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "es";
    QTest::newRow("LANG=es_MX.UTF-8") << QStringList{"LANG=es_MX.UTF-8"} << "es";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=es_ES.UTF-8"} << "en";
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList{"LC_ALL=es_ES.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << "es";
    QTest::newRow("LC_TIME is not the language")
        << QStringList{"LC_TIME=en_US.UTF-8", "LANG=es_ES.UTF-8"} << "es";
}

void DateTimeTest::languageFollowsTheDesktopOrSpanish()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    // Spanish is not reported as translated, yet "LANGUAGE=es:en" must give es. gameLanguage()
    // therefore has to accept es whatever this function answers, or the search would run on to en.
    const auto translated = [](const QString &l) {
        return l == QLatin1String("en") || l == QLatin1String("pt_BR");
    };
    QCOMPARE(gameLanguage(environmentOf(environment), translated), language);
}

void DateTimeTest::noLocaleChosenMeansSpanish_data()
{
    // Two results per row, because each category is looked up on its own and may end at a
    // different locale.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("timeLocale");
    QTest::addColumn<QByteArray>("messagesLocale");

    const QByteArray es("es_ES.UTF-8");
    QTest::newRow("nothing set") << QStringList{} << es << es;
    QTest::newRow("LANG empty") << QStringList{"LANG="} << es << es;
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << es << es;
    QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << es << es;
    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << es << es;
    // LC_ALL is looked at first, and its C value ends the search in Spanish instead of passing on
    // to LANG.
    QTest::newRow("LC_ALL=C.utf8 over a chosen LANG")
        << QStringList{"LC_ALL=C.utf8", "LANG=en_US.UTF-8"} << es << es;
    QTest::newRow("LANG chosen") << QStringList{"LANG=en_US.UTF-8"} << QByteArray("en_US.UTF-8")
                                 << QByteArray("en_US.UTF-8");
    QTest::newRow("LANG chosen without a codeset")
        << QStringList{"LANG=de_DE"} << QByteArray("de_DE") << QByteArray("de_DE");
    QTest::newRow("a category over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_TIME=ja_JP.UTF-8"}
                                          << QByteArray("ja_JP.UTF-8") << QByteArray("en_US.UTF-8");
    // Only messages turn Spanish; LC_TIME is not listed and so follows LANG.
    QTest::newRow("a category set to C over LANG")
        << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=C"} << QByteArray("en_US.UTF-8") << es;
    QTest::newRow("LC_ALL over all")
        << QStringList{"LC_ALL=ar_EG.UTF-8", "LC_TIME=ja_JP.UTF-8", "LANG=en_US.UTF-8"}
        << QByteArray("ar_EG.UTF-8") << QByteArray("ar_EG.UTF-8");
    // An empty LC_ALL counts as unset, so the search goes on to LANG.
    QTest::newRow("LC_ALL empty") << QStringList{"LC_ALL=", "LANG=ja_JP.UTF-8"}
                                  << QByteArray("ja_JP.UTF-8") << QByteArray("ja_JP.UTF-8");
}

void DateTimeTest::noLocaleChosenMeansSpanish()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, timeLocale);
    QFETCH(QByteArray, messagesLocale);
    const Environment env = environmentOf(environment);
    QCOMPARE(gameLocale("LC_TIME", env), timeLocale);
    QCOMPARE(gameLocale("LC_MESSAGES", env), messagesLocale);
    // Not Qt's C locale, whose date reads "21 Feb 2013" and whose clock "00:00:02".
    if (timeLocale == "es_ES.UTF-8") {
        // Takes the default locale through to finished text, for the rows whose time locale is the
        // Spanish one.
        const LocaleFormats f = LocaleFormats::fromLocaleName(gameLocale("LC_TIME", env));
        QCOMPARE(DateTimeToStr(EncodeDateTime(2013, 2, 21, 18, 5, 9), f),
                 QStringLiteral("21/2/13 18:05:09"));
        QCOMPARE(TimeToStr(daysFromMs(2'000), f), QStringLiteral("0:00:02"));
    }
}

// The tests need no application object. The .moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_APPLESS_MAIN(DateTimeTest)
#include "tst_datetime.moc"
