// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateTime.h"
#include "GameFixture.h"
#include "ShareText.h"

#include <QTest>

using namespace cromadix;

// Plays whole games through the game's own calls and compares the text made from each result with
// the exact Spanish text expected. Each data row is a small script of steps, which the test runs
// on a clock it sets and moves itself, so the times in the text are fixed. A second test follows
// one game to see when a result exists at all.
class ShareTextTest : public QObject
{
    Q_OBJECT
private slots:
    void resultReadsAsPlayedWithoutItsColours_data();
    void resultReadsAsPlayedWithoutItsColours();
    void noResultWhileAGameIsInPlay();
};

// Steps: a guess checked a second after the last ("1234"), repeated ("5678*11"), a hint checked
// ("H"), giving up ("G"), the day's challenge of 1 January 2027 begun ("C", code 8536).
void ShareTextTest::resultReadsAsPlayedWithoutItsColours_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");

    // Three checks a second apart span two seconds, hence 0:00:02. Against 1234, 4312 has every
    // colour but none in place: four hollow circles.
    QTest::newRow("a win") << "5678 4312 1234"
                           << QStringLiteral("Cromadix · Partida libre · 3/12 · 0:00:02 · sin "
                                             "pista\n····\n○○○○\n●●●●");
    QTest::newRow("a loss") << "1243*12"
                            << QStringLiteral("Cromadix · Partida libre · X/12 · 0:00:11 · sin "
                                              "pista") +
                                   QStringLiteral("\n●●○○").repeated(12);
    QTest::newRow("given up") << "1256 1562 G"
                              << QStringLiteral("Cromadix · Partida libre · X/12 · me rendí · "
                                                "0:00:01 · sin pista\n●●··\n●○··");
    // With no row checked, the text ends at its heading, without a trailing line break.
    QTest::newRow("given up before a check")
        << "G"
        << QStringLiteral("Cromadix · Partida libre · X/12 · me rendí · 0:00:00 · sin pista");
    // The hint fills a row of its own, so 8536 wins on the third.
    QTest::newRow("the day's challenge won with a hint")
        << "C 5678 H 8536"
        << QStringLiteral("Cromadix · Reto nº 366 · 3/12 · 0:00:02 · con pista\n○○○·\n○○··\n●●●●");
}

void ShareTextTest::resultReadsAsPlayedWithoutItsColours()
{
    QFETCH(QString, steps);
    QFETCH(QString, expected);

    test::Game g;
    g.clock.set(EncodeDateTime(2027, 1, 1, 10, 0, 0));
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        if (step == u"C") {
            g.game.startChallenge();
        } else if (step == u"G") {
            g.game.giveUp();
        } else if (step == u"H") {
            // The hinted row is checked without g.play, so its second is added by hand.
            QVERIFY(g.game.giveHint());
            g.clock.advanceMs(1000);
            g.game.Button1Click();
        } else {
            const QStringList guess = step.split(QLatin1Char('*'));
            // A step without a star plays once; "1243*12" plays 1243 twelve times.
            for (int i = 0; i < guess.value(1, QStringLiteral("1")).toInt(); ++i)
                g.play(qPrintable(guess[0]));
        }
    }
    const std::optional<GameResult> result = g.game.result();
    // Stops here when there is no result, before it is dereferenced below.
    QVERIFY(result);
    const QString text = shareText(*result);
    QCOMPARE(text, expected);
    // Pasted anywhere as it reads.
    QCOMPARE(QString::fromUtf8(text.toUtf8()), expected);
}

void ShareTextTest::noResultWhileAGameIsInPlay()
{
    test::Game g({"1234", "5678"});
    QVERIFY(!g.game.result());
    g.play("5678");
    QVERIFY(!g.game.result());
    g.play("1234");
    QVERIFY(g.game.result());
    // Leaving the won game takes its result away.
    g.game.Button2Click();
    QVERIFY(!g.game.result());
}

QTEST_MAIN(ShareTextTest)
#include "tst_share_text.moc"
