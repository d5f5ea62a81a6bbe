// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameId.h"
#include "Startup.h"
#include "StatsDialog.h"
#include "StatsTexts.h"
#include "WindowFixture.h"
#include "WinsChart.h"

#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include <memory>

using namespace cromadix;

namespace
{

// Feeds the statistics dialog and its chart with records made in memory and reads back what they
// show. Records are built by adding game ends one after another, and their order matters because
// streaks are counted from it. The dialog's labels are joined into one line, so that a table row
// can hold all its figures as a single text. The functions that write rates, times and averages
// are checked apart from the dialog, in Spanish and under other locales. The clear button is
// really clicked, its question answered, and the clearConfirmed signals counted.
PlayerRecord recordOf(std::initializer_list<GameEnd> ends)
{
    PlayerRecord r;
    for (const GameEnd &e : ends)
        r.add(e);
    return r;
}

// A won game that belongs to no daily challenge: the id is empty and the number is left at its
// default. That is why "a season" below shows 0 challenges despite its five wins.
GameEnd won(int rows, qint64 ms, bool hint = false)
{
    return {GameOutcome::Won, rows, ms, hint, {}};
}

// The figures the dialog shows, in its order, joined by " | ".
QString shown(StatsDialog &d)
{
    QStringList out;
    // These are the object names of the labels, and their order is that of the expected texts. A
    // new figure has to be added here and to every row of the table.
    for (const char *name : {"played", "won", "lost", "givenUp", "abandoned", "withHint", "winRate",
                             "bestTime", "averageTime", "averageRows", "currentStreak",
                             "bestStreak", "challenges", "dayStreak", "bestDay"}) {
        auto *label = d.findChild<QLabel *>(QLatin1String(name));
        // A label that is missing shows as "?" in the comparison, which points at the figure
        // instead of crashing on a null pointer.
        out << (label ? label->text() : QStringLiteral("?"));
    }
    return out.join(QStringLiteral(" | "));
}

} // namespace

class StatsDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTheFiguresOfARecord_data();
    void showsTheFiguresOfARecord();
    void figuresAreWrittenTheSpanishWay_data();
    void figuresAreWrittenTheSpanishWay();
    void figuresFollowThePlayersLocale_data();
    void figuresFollowThePlayersLocale();
    void chartDrawsABarPerRowScaledToTheMost();
    void clearingAsksFirst_data();
    void clearingAsksFirst();
};

void StatsDialogTest::showsTheFiguresOfARecord_data()
{
    QTest::addColumn<PlayerRecord>("record");
    QTest::addColumn<int>("today");
    QTest::addColumn<QString>("figures");

    // Counts with nothing to count are 0, but a rate, a time or an average without games is a
    // dash.
    QTest::newRow("nothing yet")
        << PlayerRecord{} << 1
        << "0 | 0 | 0 | 0 | 0 | 0 | — | — | — | — | 0 | 0 | 0 (0 ganados) | 0 (mejor: 0) | —";
    // Five wins in eight games give 62,5 %. Their times add up to 4022 s, or 804 s each, 0:13:24,
    // and their rows to 22, or 4,4 each. The win with a hint counts in both averages but not as
    // best time: that is 65 s, not 30 s.
    QTest::newRow("a season")
        << recordOf({won(4, 127'000),
                     {GameOutcome::Lost, kRows, 0, false, {}},
                     won(2, 65'000),
                     won(6, 30'000, true),
                     {GameOutcome::GivenUp, 3, 0, true, {}},
                     {GameOutcome::Abandoned, 1, 0, false, {}},
                     won(5, 3'600'000),
                     won(5, 200'000)})
        << 1
        << "8 | 5 | 1 | 1 | 1 | 2 | 62,5 % | 0:01:05 | 0:13:24 | 4,4 | 2 | 2 | "
           "0 (0 ganados) | 0 (mejor: 0) | —";
    // Challenges 410 to 412 won, 413 lost, 414 won, a replay of 414 not counted.
    const auto day = [](int number, GameOutcome outcome, int rows) {
        // Each end gets a new id, so the replay of 414 can be recognised only by its challenge
        // number, not as the same game added twice.
        return GameEnd{outcome, rows, 60'000, false, newGameId(), number};
    };
    const PlayerRecord days =
        recordOf({day(410, GameOutcome::Won, 5), day(411, GameOutcome::Won, 3),
                  day(412, GameOutcome::Won, 4), day(413, GameOutcome::Lost, kRows),
                  day(414, GameOutcome::Won, 6), day(414, GameOutcome::Won, 1)});
    // The replay would change much if counted: a win in 1 row would be the best day. Without it
    // the rows are 5, 3, 4 and 6, 4,5 on average, and 411 is best with 3. The streak of three days
    // ends at 413, and 414 starts another.
    QTest::newRow("the days' challenges, today's won")
        << days << 414
        << "5 | 4 | 1 | 0 | 0 | 0 | 80,0 % | 0:01:00 | 0:01:00 | 4,5 | 1 | 3 | 5 (4 ganados) | "
           "1 (mejor: 3) | nº 411, en 3 intentos";
    // The same record seen two days later: 415 was not played, so the streak of days falls to 0.
    // The streak of games stays at 1, since it does not depend on the date.
    QTest::newRow("a day missed since")
        << days << 416
        << "5 | 4 | 1 | 0 | 0 | 0 | 80,0 % | 0:01:00 | 0:01:00 | "
           "4,5 | 1 | 3 | 5 (4 ganados) | 0 (mejor: 3) | nº 411, en 3 intentos";
}

void StatsDialogTest::showsTheFiguresOfARecord()
{
    QFETCH(PlayerRecord, record);
    QFETCH(int, today);
    QFETCH(QString, figures);
    StatsDialog d;
    d.setRecord(recordOf({won(1, 1000)}), 1); // replaced, not added to
    d.setRecord(record, today);
    QCOMPARE(shown(d), figures);
    QVERIFY(d.findChild<WinsChart *>()->wins() == record.winsByRow);
    QCOMPARE(d.windowTitle(), QStringLiteral("Estadísticas"));
    // The ends of a game read as one series of adjectives.
    const auto *form = d.findChild<QFormLayout *>();
    QStringList ends;
    // The captions are reached through the form's rows, from the label of each figure, so a
    // caption set beside the wrong figure is noticed too.
    for (const char *name : {"won", "lost", "givenUp", "abandoned"})
        ends << static_cast<QLabel *>(
                    form->labelForField(d.findChild<QLabel *>(QLatin1String(name))))
                    ->text();
    QCOMPARE(ends.join(QLatin1Char(' ')),
             QStringLiteral("Ganadas: Perdidas: Rendidas: Abandonadas:"));
    // Nothing to clear in an empty record.
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("clear"))->isEnabled(),
             !(record == PlayerRecord{}));
}

// The figures are written while the table is being built, so it is the language and locale in
// force at that moment that count.
void StatsDialogTest::figuresAreWrittenTheSpanishWay_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");
    QTest::newRow("rate") << StatsDialog::percent(0.625) << "62,5 %";
    QTest::newRow("all won") << StatsDialog::percent(1.0) << "100,0 %";
    QTest::newRow("two in three") << StatsDialog::percent(2.0 / 3) << "66,7 %";
    QTest::newRow("no rate") << StatsDialog::percent(std::nullopt) << "—";
    // Zero is a time like any other; only a missing value is written as a dash.
    QTest::newRow("no time") << StatsDialog::duration(0) << "0:00:00";
    // Cut off, not rounded: 127'999 ms are 127 whole seconds, 2:07, though 128 would be nearer.
    QTest::newRow("seconds dropped") << StatsDialog::duration(127'999) << "0:02:07";
    // The hours do not start again after a day: 90'061 s are 25 hours, 1 minute and 1 second.
    QTest::newRow("past a day") << StatsDialog::duration(90'061'000) << "25:01:01";
    QTest::newRow("rows") << StatsDialog::decimal(13.0 / 3) << "4,3";
    QTest::newRow("no rows") << StatsDialog::decimal(std::nullopt) << "—";
}

void StatsDialogTest::figuresAreWrittenTheSpanishWay()
{
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QCOMPARE(written, expected);
}

// The player's locale for numbers, and the texts of the language the game speaks in it.
void StatsDialogTest::figuresFollowThePlayersLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("written"); // a rate, then an average
    QTest::newRow("Spanish") << QByteArray("es_ES.UTF-8") << QStringLiteral("es") << "62,5 % | 4,3";
    QTest::newRow("none chosen") << QByteArray("C.UTF-8") << QStringLiteral("es") << "62,5 % | 4,3";
    QTest::newRow("English") << QByteArray("en_US.UTF-8") << QStringLiteral("en") << "62.5% | 4.3";
    // The two choices mix: the decimal point comes from the Swiss locale, the space before the
    // percent sign from the Spanish text.
    QTest::newRow("Swiss German, without a translation")
        << QByteArray("de_CH.UTF-8") << QStringLiteral("es") << "62.5 % | 4.3";
}

void StatsDialogTest::figuresFollowThePlayersLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, language);
    QFETCH(QString, written);
    const QByteArray was = qgetenv("LC_ALL");
    qputenv("LC_ALL", locale);
    // The language is passed in, while the way numbers are written comes from LC_ALL, which
    // therefore has to be set before this call.
    const Translators t = prepareLanguage(*qApp, language);
    const std::unique_ptr<QTranslator> qt(t.qt), game(t.game);
    const QString figures =
        StatsDialog::percent(0.625) + QStringLiteral(" | ") + StatsDialog::decimal(13.0 / 3);
    // Restored before the comparison: QCOMPARE leaves the function when it fails, and the variable
    // would stay changed for the tests that follow.
    qputenv("LC_ALL", was);
    QCOMPARE(figures, written);
}

void StatsDialogTest::chartDrawsABarPerRowScaledToTheMost()
{
    WinsChart chart;
    // The chart is never shown, so no layout gives it a size. The bars and the picture are both
    // taken at this one.
    chart.resize(chart.sizeHint());
    // The second row, the fourth and the last: the last has the most.
    const int last = kRows;
    const WinsChart::Wins wins{{2, 1}, {4, 2}, {last, 4}};
    chart.setWins(wins);
    const QImage picture = chart.grab().toImage();
    const QColor green(0, 128, 0);

    // Wins of 4, 2 and 1 must give heights of exactly 4 to 2 to 1. That works to the pixel only
    // while the tallest bar's height divides by 4, so a change of the size hint can upset it.
    QCOMPARE(chart.barRect(last).height(), chart.barRect(4).height() * 2);
    QCOMPARE(chart.barRect(last).height(), chart.barRect(2).height() * 4);
    for (int r = 1; r <= kRows; ++r) {
        const QRect bar = chart.barRect(r);
        QCOMPARE(bar.isEmpty(), !wins.count(r));
        if (bar.isEmpty())
            continue;
        QVERIFY(QRect(QPoint(), chart.size()).contains(bar));
        // Filled from its foot to its top, and no higher.
        QCOMPARE(QColor(picture.pixel(bar.center().x(), bar.bottom())), green);
        QCOMPARE(QColor(picture.pixel(bar.center().x(), bar.top())), green);
        // Looks one pixel above the bar, so even the tallest one has to leave some room below the
        // top edge of the chart.
        QVERIFY(QColor(picture.pixel(bar.center().x(), bar.top() - 1)) != green);
    }
    // Rows without a win have no green at all.
    int greenElsewhere = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            bool inBar = false;
            for (int r = 1; r <= kRows; ++r)
                inBar = inBar || chart.barRect(r).contains(x, y);
            // Adds 1 for each green pixel that lies in no bar. Axis, labels and background must
            // therefore keep clear of this exact green.
            greenElsewhere += !inBar && QColor(picture.pixel(x, y)) == green;
        }
    QCOMPARE(greenElsewhere, 0);
    // The description for assistive tools names rows without wins as well, here row 5 with 0.
    QVERIFY(chart.accessibleDescription().contains(QStringLiteral("4: 2, 5: 0")));
}

void StatsDialogTest::clearingAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("clears");
    QTest::newRow("yes") << "Borrar" << 1;
    QTest::newRow("no") << "Cancelar" << 0;
    QTest::newRow("escape") << "" << 0;
}

void StatsDialogTest::clearingAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(int, clears);
    StatsDialog d;
    d.setRecord(recordOf({won(3, 1000)}), 1);
    d.show();
    // Has to be listening before the click, as the signal comes while the question is being
    // answered.
    QSignalSpy spy(&d, &StatsDialog::clearConfirmed);
    // Answered with the button of that text, or Escape when there is none.
    QString question;
    // True from the start for the Escape row, which looks for no button; otherwise it becomes true
    // only when the button is found.
    bool answered = answer.isEmpty();
    // The click does not return until the question is closed, so the second function, run while
    // the box is open, has to close it.
    const bool asked = test::whenModalOpens(
        [&] {
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("clear")), Qt::LeftButton);
        },
        [&](QWidget &window) {
            auto *box = qobject_cast<QMessageBox *>(&window);
            // QVERIFY leaves only this lambda when it fails, with a plain return. So the lambda
            // must return void, and the returns below hand on calls that are void themselves.
            QVERIFY(box);
            question = box->windowTitle() + QLatin1Char('/') + box->text();
            if (answer.isEmpty())
                return QTest::keyClick(box, Qt::Key_Escape);
            for (QAbstractButton *b : box->buttons())
                if (b->text() == answer) {
                    answered = true;
                    return b->click();
                }
        });
    QVERIFY(asked);
    // Tells a button with another caption from a wrong number of signals, which the count below
    // could not.
    QVERIFY2(answered, qPrintable(QStringLiteral("no button %1").arg(answer)));
    QCOMPARE(question, QStringLiteral("Cromadix/") + texts::statsClearQuestion());
    QCOMPARE(spy.count(), clears);
    // Whatever the answer, only the question closes; Escape must not reach the dialog behind it.
    QVERIFY(d.isVisible());
}

CROMADIX_WIDGET_TEST_MAIN(StatsDialogTest)
#include "tst_stats_dialog.moc"
