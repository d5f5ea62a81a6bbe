// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DailyCode.h"
#include "PegColour.h"
#include "PegText.h"

#include <QDateTime>
#include <QSet>
#include <QTest>
#include <QTimeZone>

using namespace cromadix;

// Checks the chain from a local date to a challenge number and from that number to a code. Fixed
// tables pin the results, time zones test where the day turns, and the last two tests check that
// codes do not repeat and how an index splits into picks.
class DailyCodeTest : public QObject
{
    Q_OBJECT
private slots:
    void datesGiveTheirNumberAndCode_data();
    void datesGiveTheirNumberAndCode();
    void dayTurnsAtLocalMidnightAcrossDaylightSaving_data();
    void dayTurnsAtLocalMidnightAcrossDaylightSaving();
    void anyConsecutiveDaysGiveDifferentCodes();
    void codeIndexReadsAsThePicksOfADraw();
};

// Writes a code as palette numbers, to compare with the table. A colour outside the palette
// becomes a question mark, so it cannot match by accident.
static QString digits(const Code &c)
{
    QString s;
    for (TColor colour : c)
        s += test::pegLetter(colour);
    return s;
}

// Rule 1, checked in: a change to any row is a change of the rule and needs a new version.
void DailyCodeTest::datesGiveTheirNumberAndCode_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("code");

    const auto row = [](const char *name, QDate day, int number, const char *code) {
        QTest::newRow(name) << day << number << QString::fromLatin1(code);
    };
    // Numbering starts at 1 on this day, so earlier days give zero or less and must still have a
    // code.
    row("the first challenge", QDate(2026, 1, 1), 1, "8546");
    row("the day before it", QDate(2025, 12, 31), 0, "3725");
    row("before the spring change (Europe)", QDate(2026, 3, 28), 87, "6817");
    row("the spring change, a 23-hour day", QDate(2026, 3, 29), 88, "3751");
    row("after the spring change", QDate(2026, 3, 30), 89, "8572");
    row("before the autumn change", QDate(2026, 10, 24), 297, "5817");
    row("the autumn change, a 25-hour day", QDate(2026, 10, 25), 298, "2751");
    row("after the autumn change", QDate(2026, 10, 26), 299, "7582");
    row("31 December", QDate(2026, 12, 31), 365, "3715");
    row("1 January", QDate(2027, 1, 1), 366, "8536");
    row("28 February of a leap year", QDate(2028, 2, 28), 789, "5362");
    row("29 February", QDate(2028, 2, 29), 790, "2385");
    row("1 March of a leap year", QDate(2028, 3, 1), 791, "7236");
    // The numbers show the missing leap day: 28 February to 1 March is one step here, 27087 to
    // 27088, but two in 2028, 789 to 791.
    row("28 February 2100, no leap year", QDate(2100, 2, 28), 27087, "4128");
    row("1 March 2100", QDate(2100, 3, 1), 27088, "8741");
    row("31 December 2100", QDate(2100, 12, 31), 27393, "2451");
}

void DailyCodeTest::datesGiveTheirNumberAndCode()
{
    QFETCH(QDate, day);
    QFETCH(int, number);
    QFETCH(QString, code);

    QCOMPARE(challengeNumber(day), number);
    // The way back from number to date must agree too, also for number 0.
    QCOMPARE(challengeDate(number), day);
    QCOMPARE(digits(challengeCode(kPalette, number)), code);
}

// The local date decides, whatever the clock does at the change: the number turns at midnight
// and at no other instant of the day.
void DailyCodeTest::dayTurnsAtLocalMidnightAcrossDaylightSaving_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");

    QTest::newRow("Madrid, spring") << QByteArray("Europe/Madrid") << QDate(2026, 3, 29);
    QTest::newRow("Madrid, autumn") << QByteArray("Europe/Madrid") << QDate(2026, 10, 25);
    QTest::newRow("New York, spring") << QByteArray("America/New_York") << QDate(2026, 3, 8);
    QTest::newRow("New York, autumn") << QByteArray("America/New_York") << QDate(2026, 11, 1);
    // The clock is moved at midnight itself here, so the day may have no 00:00 at all.
    QTest::newRow("Santiago, a change at midnight")
        << QByteArray("America/Santiago") << QDate(2026, 9, 6);
}

void DailyCodeTest::dayTurnsAtLocalMidnightAcrossDaylightSaving()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    const QTimeZone tz(zone);
    // Stops with the zone's name when the machine has no data for it.
    QVERIFY2(tz.isValid(), zone.constData());

    // Starts from the last second of the previous day and steps over midnight, rather than
    // building a midnight that may not exist.
    const QDateTime before = QDateTime(day.addDays(-1), QTime(23, 59, 59), tz);
    const int number = challengeNumber(day);
    QCOMPARE(challengeNumber(before.date()), number - 1);
    // Every minute of the day, across the hour skipped or repeated, is the same challenge.
    QDateTime at = before.addSecs(1);
    QCOMPARE(challengeNumber(at.date()), number);
    // Each step is 60 seconds of real time, so a 23-hour day takes 1380 steps and a 25-hour day
    // 1500. The loop ends at the first instant of the next day, where the number must have gone up
    // by one.
    while (at.date() == day) {
        QCOMPARE(challengeNumber(at.toTimeZone(tz).date()), number);
        at = at.addSecs(60);
    }
    QCOMPARE(challengeNumber(at.toTimeZone(tz).date()), number + 1);
}

void DailyCodeTest::anyConsecutiveDaysGiveDifferentCodes()
{
    // The start at -839 makes the run cross zero, where a remainder of a negative number could
    // repeat or miss a code.
    for (int first : {1, -839, 27000}) {
        QSet<QString> seen;
        for (int n = first; n < first + kOrderedCodes; ++n)
            seen.insert(digits(challengeCode(kPalette, n)));
        // As many different codes as days means that none came twice in the run.
        QCOMPARE(seen.size(), kOrderedCodes);
    }
}

void DailyCodeTest::codeIndexReadsAsThePicksOfADraw()
{
    using Picks = std::array<int, kCodeLength>;
    QCOMPARE(picksOfCodeIndex(0), (Picks{0, 0, 0, 0}));
    // The four picks have 8, 7, 6 and 5 choices, which makes 1680 codes, so 1679 is the last index
    // and each pick is at its highest.
    QCOMPARE(picksOfCodeIndex(1679), (Picks{7, 6, 5, 4}));
    // The weights are the products of the choices still to come: 7 * 6 * 5 = 210, 6 * 5 = 30, then
    // 5 and 1. Index 699 therefore splits into 3, 2, 1 and 4.
    QCOMPARE(picksOfCodeIndex(210 * 3 + 30 * 2 + 5 * 1 + 4), (Picks{3, 2, 1, 4}));
}

QTEST_APPLESS_MAIN(DailyCodeTest)
#include "tst_daily_code.moc"
