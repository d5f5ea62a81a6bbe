// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The day's challenge and the shared result from the window's menu: the day's code by the
// window's own clock, the result on the clipboard and said, one count a day in the record.
#include "DailyCode.h"
#include "PegColour.h"
#include "RecordStore.h"
#include "WindowFixture.h"

#include <QClipboard>

using namespace cromadix;
using namespace cromadix::test;

class DailyTest : public QObject
{
    Q_OBJECT
private slots:
    void theDaysCodeIsPlayedSharedAndCountedOnce();
};

void DailyTest::theDaysCodeIsPlayedSharedAndCountedOnce()
{
    Window w;
    qint64 ms = 0;
    w.now = [&ms] { return QDateTime(QDate(2027, 1, 1), QTime(23, 59, 0)).addMSecs(ms); };
    w.steady = [&ms] { return ms; };

    choose(*w.form, "challengeAction");
    QCOMPARE(w.view().lastAnnouncement(), QStringLiteral("Combinación del día: reto nº 366"));
    QCOMPARE(w.code(), QByteArray("8536"));
    QVERIFY(w.messages.isEmpty());
    w.fillRow("1234");
    w.click(w.ui().Button1);
    ms += 125'000; // past midnight: still the challenge of 1 January
    w.ui().tick();
    w.fillRow("8536");
    w.click(w.ui().Button1);
    QVERIFY(w.view().game().fin);

    QGuiApplication::clipboard()->clear();
    choose(*w.form, "copyResultAction");
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Cromadix · Reto nº 366 · 2/12 · 0:02:05 · sin pista\n●···\n●●●●"));
    QCOMPARE(w.view().lastAnnouncement(), QStringLiteral("Resultado copiado"));

    RecordStore store(w.recordFolder());
    QVERIFY(!store.load());
    QCOMPARE(store.record().daily.played, 1);
    QCOMPARE(store.record().daily.streak, 1);
    QCOMPARE(store.record().daily.bestDay, 366);

    // The same challenge again, on 2 January: told that it will not count, and it does not.
    w.messages.clear();
    choose(*w.form, "challengeAction");
    QCOMPARE(w.code(), QByteArray("5478")); // the code of 2 January
    QVERIFY(w.messages.isEmpty());
    ms -= 10 * 60'000; // back on 1 January
    choose(*w.form, "challengeAction");
    QCOMPARE(w.code(), QByteArray("8536"));
    QCOMPARE(w.messages.size(), 1);
    QVERIFY(w.messages[0].contains(QStringLiteral("ya se ha jugado")));
    w.fillRow("8536");
    w.click(w.ui().Button1);
    QVERIFY(!store.load());
    QCOMPARE(store.record().daily.played, 1);
    QCOMPARE(store.record().played(), 1);
}

CROMADIX_WIDGET_TEST_MAIN(DailyTest)
#include "tst_daily.moc"
