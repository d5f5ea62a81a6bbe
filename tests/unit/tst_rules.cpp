// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignedBoard.h"
#include "MemoryBoard.h"
#include "PegColour.h"
#include "PegText.h"
#include "RandomIndexSource.h"
#include "Rules.h"

#include <QTest>

#include <map>

using namespace cromadix;
// The picks column travels through Qt's meta-type system, from addColumn to QFETCH, and this line
// makes std::vector<int> known to it.
Q_DECLARE_METATYPE(std::vector<int>)
using cromadix::test::code;

// Qt Test runs the private slots in the order declared here, and a test with a _data partner once
// for each row that partner adds.
class RulesTest : public QObject
{
    Q_OBJECT
private slots:
    void boardHasItsDesignedShape();
    void scoresAsTheGameCounts_data();
    void scoresAsTheGameCounts();
    void keyColoursFollowTheCounts_data();
    void keyColoursFollowTheCounts();
    void drawRemovesEachPickFromAListInPaletteOrder_data();
    void drawRemovesEachPickFromAListInPaletteOrder();
    void noDrawGivesACodeOutsideTheDraws();
    void drawIsUniformOverAllOrderedCodes();
};

// The one place where the game's constants meet the design: the other tests follow the constants.
void RulesTest::boardHasItsDesignedShape()
{
    QCOMPARE(kRows, test::designed::kRows);
    QCOMPARE(kCodeLength, test::designed::kCodeLength);
    QCOMPARE(kPaletteSize, test::designed::kPaletteSize);
}

// The last two columns are the pegs of the right colour in the right place, then those whose
// colour stands elsewhere in the secret.
void RulesTest::scoresAsTheGameCounts_data()
{
    QTest::addColumn<QByteArray>("secret");
    QTest::addColumn<QByteArray>("guess");
    QTest::addColumn<int>("exact");
    QTest::addColumn<int>("partial");

    QTest::newRow("all in place") << QByteArray("1234") << QByteArray("1234") << 4 << 0;
    QTest::newRow("all swapped") << QByteArray("1234") << QByteArray("4321") << 0 << 4;
    QTest::newRow("one in place, one elsewhere")
        << QByteArray("1234") << QByteArray("1356") << 1 << 1;
    QTest::newRow("nothing") << QByteArray("1234") << QByteArray("5678") << 0 << 0;
    QTest::newRow("rotated") << QByteArray("8765") << QByteArray("5876") << 0 << 4;
    // Guesses that repeat a colour: the board never makes them, the count still defines them.
    QTest::newRow("three reds against one") << QByteArray("1235") << QByteArray("2111") << 0 << 4;
    // A repeated colour is judged peg by peg. In the row above, each of the three 1s counts as
    // partial against the secret's single 1, which with the 2 makes 4. Here that 1 is already
    // matched in place, so the second 1 earns nothing.
    QTest::newRow("second red after an exact red")
        << QByteArray("1235") << QByteArray("1135") << 3 << 0;
}

void RulesTest::scoresAsTheGameCounts()
{
    QFETCH(QByteArray, secret);
    QFETCH(QByteArray, guess);
    QFETCH(int, exact);
    QFETCH(int, partial);
    const Score s = scoreGuess(code(secret.constData()), code(guess.constData()));
    QCOMPARE(s.exact, exact);
    QCOMPARE(s.partial, partial);
}

void RulesTest::keyColoursFollowTheCounts_data()
{
    QTest::addColumn<int>("exact");
    QTest::addColumn<int>("partial");
    QTest::addColumn<QString>("keys"); // G green, N black, - untouched

    QTest::newRow("4 0") << 4 << 0 << "GGGG";
    QTest::newRow("0 4") << 0 << 4 << "NNNN";
    QTest::newRow("1 1") << 1 << 1 << "GN--";
    QTest::newRow("0 0") << 0 << 0 << "----";
    QTest::newRow("2 2") << 2 << 2 << "GGNN";
    QTest::newRow("0 3") << 0 << 3 << "NNN-";
}

void RulesTest::keyColoursFollowTheCounts()
{
    QFETCH(int, exact);
    QFETCH(int, partial);
    QFETCH(QString, keys);
    QString got;
    // Keys are numbered from 1. The greens come first, then the blacks, and a key past both counts
    // has no colour: for 1 and 1 the text grows as G, N, -, -.
    for (int k = 1; k <= 4; ++k) {
        const auto c = keyColour({exact, partial}, k);
        got += c ? test::keyLetter(*c) : QLatin1Char('-');
    }
    QCOMPARE(got, keys);
}

void RulesTest::drawRemovesEachPickFromAListInPaletteOrder_data()
{
    QTest::addColumn<std::vector<int>>("picks");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("always the first") << std::vector<int>{0, 0, 0, 0} << QByteArray("1234");
    // The list shrinks from eight entries to five, so the last index falls from 7 to 4.
    QTest::newRow("always the last") << std::vector<int>{7, 6, 5, 4} << QByteArray("8765");
    // After taking 3, entry 2 is colour 4; after taking 4, entry 2 is colour 5.
    QTest::newRow("entries move up") << std::vector<int>{2, 2, 2, 0} << QByteArray("3451");
    // Pick 5 takes 6, leaving 1 2 3 4 5 7 8; pick 0 takes 1; pick 5 of 2 3 4 5 7 8 takes 8; pick 2
    // of 2 3 4 5 7 takes 4.
    QTest::newRow("mixed") << std::vector<int>{5, 0, 5, 2} << QByteArray("6184");
}

void RulesTest::drawRemovesEachPickFromAListInPaletteOrder()
{
    QFETCH(std::vector<int>, picks);
    QFETCH(QByteArray, expected);
    ScriptedIndexSource source(picks);
    QCOMPARE(drawCode(kPalette, source), code(expected.constData()));
    // And back: the picks that draw a chosen code.
    QCOMPARE(picksDrawing(kPalette, code(expected.constData())), picks);
}

void RulesTest::noDrawGivesACodeOutsideTheDraws()
{
    // An empty list of picks is the answer for a code that cannot be drawn, here because a colour
    // repeats and below because one is not in the palette.
    QVERIFY(picksDrawing(kPalette, code("1123")).empty());
    Code foreign = code("1234");
    foreign[2] = clSilver;
    QVERIFY(picksDrawing(kPalette, foreign).empty());
}

void RulesTest::drawIsUniformOverAllOrderedCodes()
{
    RandomIndexSource random(20261216u);
    random.Randomize();
    // There are 8 * 7 * 6 * 5 = 1680 ordered codes without repeats, so each is expected 60 times.
    const int draws = 1680 * 60;
    std::map<Code, int> seen;
    // Each cell should end near 100800 / 8 = 12600; the last check allows less than 630 either
    // way.
    int perPosition[kCodeLength][kPaletteSize] = {};
    for (int n = 0; n < draws; ++n) {
        const Code c = drawCode(kPalette, random);
        for (int i = 0; i < kCodeLength; ++i) {
            const auto *at = std::find(kPalette.begin(), kPalette.end(), c[std::size_t(i)]);
            QVERIFY2(at != kPalette.end(), "a colour outside the palette");
            for (int j = 0; j < i; ++j)
                QVERIFY2(c[std::size_t(j)] != c[std::size_t(i)], "a repeated colour");
            // The palette check above returns from the test on failure, so this index stays inside
            // the array.
            ++perPosition[i][at - kPalette.begin()];
        }
        ++seen[c];
    }
    // This must hold before the sum below: a code never drawn has no entry in the map and would
    // add nothing to chi2.
    QCOMPARE(int(seen.size()), 1680);

    // Chi-square with 1679 degrees of freedom; its 99.9th percentile is about 1853.
    const double expected = draws / 1680.0;
    double chi2 = 0;
    for (const auto &[c, count] : seen)
        chi2 += (count - expected) * (count - expected) / expected;
    QVERIFY2(chi2 < 1853, qPrintable(QStringLiteral("chi-square %1").arg(chi2)));

    // Every colour in every position about 1/8 of the time.
    for (auto &position : perPosition)
        for (int count : position)
            QVERIFY(qAbs(count - draws / 8.0) < draws / 8.0 * 0.05);
}

QTEST_APPLESS_MAIN(RulesTest)
#include "tst_rules.moc"
