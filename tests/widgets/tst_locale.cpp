// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window under the locale the player chose, or none: the clock, the date of the win, the
// direction of the texts.
#include "ScopedEnvironment.h"
#include "WindowFixture.h"

#include <QSignalSpy>
#include <QTimer>

using namespace cromadix;
using cromadix::test::missingColours;
using cromadix::test::Window;

namespace
{

const QDateTime kWonAt(QDate(2013, 2, 21), QTime(18, 5, 9));

} // namespace

class LocaleTest : public QObject
{
    Q_OBJECT
private slots:
    void clockAndWinFollowTheLocale_data();
    void clockAndWinFollowTheLocale();
    void clockCountsOnWhenTheWallClockIsSetBack();
};

void LocaleTest::clockAndWinFollowTheLocale_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("clock");    // two seconds into the game
    QTest::addColumn<QString>("finished"); // the clock at the win, seven seconds in
    QTest::addColumn<QString>("date");     // the first line of the win message

    // No choice: Spanish of Spain, not Qt's C locale ("00:00:02", "21 Feb 2013").
    const QString spanishDate = QStringLiteral("21/2/13 18:05:09");
    QTest::newRow("nothing chosen") << QStringList{} << "0:00:02"
                                    << "0:00:07" << spanishDate;
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "0:00:02"
                            << "0:00:07" << spanishDate;
    QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << "0:00:02"
                                << "0:00:07" << spanishDate;
    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "0:00:02"
                                  << "0:00:07" << spanishDate;
    QTest::newRow("es_ES.UTF-8") << QStringList{"LC_ALL=es_ES.UTF-8"} << "0:00:02"
                                 << "0:00:07" << spanishDate;
    // A chosen locale is followed; the clock is a duration even on a 12-hour clock.
    QTest::newRow("en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "0:00:02"
                                 << "0:00:07"
                                 << "2/21/13 6:05:09 PM";
    QTest::newRow("ja_JP.UTF-8, time only")
        << QStringList{"LANG=C", "LC_TIME=ja_JP.UTF-8"} << "0時00分02秒"
        << "0時00分07秒"
        << "2013/02/21 18時05分09秒";
    // Without the locale's right-to-left marks the date reads left to right, in one piece.
    QTest::newRow("ar_EG.UTF-8") << QStringList{"LC_ALL=ar_EG.UTF-8"} << "0:00:02"
                                 << "0:00:07" << QStringLiteral("21/2/2013 6:05:09 م");
}

void LocaleTest::clockAndWinFollowTheLocale()
{
    QFETCH(QStringList, chosen);
    QFETCH(QString, clock);
    QFETCH(QString, finished);
    QFETCH(QString, date);
    const test::ScopedEnvironment environment(test::localeChoice(chosen));
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    qint64 steady = 0;
    w.steady = [&steady] { return steady; };
    w.now = [] { return kWonAt; };

    w.fillRow(missingColours(w.code()).constData());
    w.click(ui.Button1);
    steady += 2000;
    ui.tick();
    QCOMPARE(ui.Label3->text(), clock);

    steady += 5000;
    w.fillRow(w.code().constData());
    w.click(ui.Button1);
    QVERIFY(WindowView(f).game().fin);
    QCOMPARE(ui.Label3->text(), finished);
    QCOMPARE(w.messages.size(), 1);
    QCOMPARE(w.messages.first().section(QStringLiteral("\r\n"), 0, 0), date);
    QCOMPARE(ui.Label2->text().section(u'\n', 0, 0), date);
    QCOMPARE(ui.Label2->layoutDirection(), Qt::LeftToRight);
}

// The real steady clock, against a wall clock set back an hour just after the first check.
void LocaleTest::clockCountsOnWhenTheWallClockIsSetBack()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    QDateTime now = kWonAt;
    w.now = [&now] { return now; };
    w.fillRow(missingColours(w.code()).constData());
    w.click(ui.Button1);
    QVERIFY(ui.Timer1->isActive());
    now = now.addSecs(-3600);
    QSignalSpy ticks(ui.Timer1, &QTimer::timeout);
    QVERIFY(ticks.wait(2500));
    // A second or so, however late the tick: not 0:59:59 nor 1:00:01.
    QVERIFY2(ui.Label3->text().startsWith(QStringLiteral("0:00:0")), qPrintable(ui.Label3->text()));
}

CROMADIX_WIDGET_TEST_MAIN(LocaleTest)
#include "tst_locale.moc"
