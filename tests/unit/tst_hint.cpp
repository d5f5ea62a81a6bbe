#include "GameFixture.h"
#include "Hint.h"

#include <QTest>

#include <map>
#include <random>

using namespace cromadix;
using cromadix::test::code;
using cromadix::test::Game;
using cromadix::test::pegLetter;

Q_DECLARE_METATYPE(cromadix::Code)

namespace
{

QString digits(const Code &c)
{
    QString s;
    for (TColor colour : c)
        s += pegLetter(colour);
    return s;
}

ScoredRow row(const char *guess, int exact, int partial)
{
    return {code(guess), {exact, partial}};
}

// The rows the guesses get when the secret is |secret|.
std::vector<ScoredRow> against(const char *secret, std::initializer_list<const char *> guesses)
{
    std::vector<ScoredRow> rows;
    for (const char *g : guesses)
        rows.push_back({code(g), scoreGuess(code(secret), code(g))});
    return rows;
}

// The rule written the slow, obvious way with the game's own scoring: of the codes of four
// different colours that could still be the secret, the first in palette order whose worst
// answer leaves the fewest.
std::optional<Code> slowHint(const std::vector<ScoredRow> &rows)
{
    std::vector<Code> left;
    for (const PaletteCode &c : distinctCodes()) {
        const Code colours = toColours(kPalette, c);
        bool agrees = true;
        for (const ScoredRow &r : rows)
            agrees = agrees && scoreGuess(colours, r.guess) == r.score;
        if (agrees)
            left.push_back(colours);
    }
    std::optional<Code> best;
    std::size_t bestWorst = SIZE_MAX;
    for (const Code &guess : left) {
        std::map<std::pair<int, int>, std::size_t> answers;
        for (const Code &secret : left) {
            const Score s = scoreGuess(secret, guess);
            ++answers[{s.exact, s.partial}];
        }
        std::size_t worst = 0;
        for (const auto &[answer, count] : answers)
            worst = std::max(worst, count);
        if (worst < bestWorst) {
            bestWorst = worst;
            best = guess;
        }
    }
    return best;
}

// Whether |hint| could be the secret after the rows the board shows, by the game's scoring.
bool agreesWithEveryRow(Game &g, const Code &hint)
{
    for (int n = 1; n < g.game.tirada; ++n) {
        Code guess{};
        for (int p = 1; p <= kCodeLength; ++p)
            guess[p - 1] = g.board.hole(n, p).colour();
        const Score s = scoreGuess(hint, guess);
        const QString keys = g.keys(n);
        if (s.exact != keys.count(QLatin1Char('G')) || s.partial != keys.count(QLatin1Char('N')))
            return false;
    }
    return true;
}

Code rowInPlay(Game &g)
{
    Code c{};
    for (int p = 1; p <= kCodeLength; ++p)
        c[p - 1] = g.board.hole(g.game.tirada, p).colour();
    return c;
}

QString paletteText(Game &g)
{
    QString s;
    for (int i = 1; i <= kPaletteSize; ++i)
        s += pegLetter(g.board.palettePeg(i).colour());
    return s;
}

} // namespace

class HintTest : public QObject
{
    Q_OBJECT
private slots:
    void quickScoringAgreesWithTheGame();
    void firstHintIsTheFirstCodeOfThePalette();
    void hintSplitsWhatRemainsBest_data();
    void hintSplitsWhatRemainsBest();
    void hintsAgreeWithRandomHistories();

    void hintFillsTheRowByDrops_data();
    void hintFillsTheRowByDrops();
    void hintOnlyWhileAGameIsInPlay();
    void hintMarkLastsForTheGame();
    void everySecretIsWonByHintsAlone();
    void hintsAfterAPlayersRowsAgreeWithThem();
};

void HintTest::quickScoringAgreesWithTheGame()
{
    const auto &codes = distinctCodes();
    QCOMPARE(codes.size(), std::size_t(1680));
    QCOMPARE(digits(toColours(kPalette, codes.front())), QStringLiteral("1234"));
    QCOMPARE(digits(toColours(kPalette, codes.back())), QStringLiteral("8765"));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const Code secret = toColours(kPalette, codes[i]);
        if (i > 0)
            QVERIFY(codes[i - 1].at < codes[i].at); // palette order, each code once
        for (const PaletteCode &guess : codes)
            if (!(scoreDistinct(codes[i], guess) == scoreGuess(secret, toColours(kPalette, guess))))
                QFAIL(qPrintable(digits(secret) + QLatin1Char('/') +
                                 digits(toColours(kPalette, guess))));
    }
}

void HintTest::firstHintIsTheFirstCodeOfThePalette()
{
    QCOMPARE(bestHint(kPalette, {}), std::optional<Code>(code("1234")));
    // Worked out in full, the rule gives the same code: every code splits the 1,680 alike.
    QCOMPARE(slowHint({}), std::optional<Code>(code("1234")));
    // Palette order is the game's palette, whatever it holds.
    const Palette reversed{clBlack, clBrown, clOrange, clYellow, clFuchsia, clBlue, clLime, clRed};
    QCOMPARE(bestHint(reversed, {}), std::optional<Code>(code("8765")));
}

void HintTest::hintSplitsWhatRemainsBest_data()
{
    QTest::addColumn<std::vector<ScoredRow>>("rows");
    QTest::addColumn<QString>("hint"); // empty: no code agrees
    QTest::newRow("nothing shared") << std::vector{row("1234", 0, 0)} << "5678";
    QTest::newRow("one in place") << std::vector{row("1234", 1, 0)} << "";
    QTest::newRow("all four elsewhere") << std::vector{row("1234", 0, 4)} << "";
    QTest::newRow("two rows") << against("2658", {"1234", "1567"}) << "";
    QTest::newRow("three rows") << against("7315", {"1234", "5678", "3156"}) << "";
    QTest::newRow("one code left") << against("3412", {"1234", "2143", "4321"}) << "3412";
    // The game's count of a guess with a repeated colour: the second red counts nowhere.
    QTest::newRow("repeated colour in a row") << std::vector{row("1135", 3, 0)} << "";
    QTest::newRow("impossible keys") << std::vector{row("1234", 3, 1)} << "-";
    QTest::newRow("contradicting rows") << std::vector{row("1234", 4, 0), row("1234", 0, 0)} << "-";
}

void HintTest::hintSplitsWhatRemainsBest()
{
    QFETCH(std::vector<ScoredRow>, rows);
    QFETCH(QString, hint);
    const std::optional<Code> expected = slowHint(rows);
    const std::optional<Code> got = bestHint(kPalette, rows);
    QCOMPARE(got.has_value(), expected.has_value());
    if (hint == QLatin1String("-")) {
        QVERIFY(!got);
        return;
    }
    QVERIFY(got);
    QCOMPARE(digits(*got), digits(*expected));
    if (!hint.isEmpty())
        QCOMPARE(digits(*got), hint);
}

void HintTest::hintsAgreeWithRandomHistories()
{
    std::mt19937 rng(17);
    const auto &codes = distinctCodes();
    for (int round = 0; round < 60; ++round) {
        const Code secret = toColours(kPalette, codes[rng() % codes.size()]);
        std::vector<ScoredRow> rows;
        const int played = 1 + int(rng() % 3);
        for (int r = 0; r < played; ++r) {
            const Code guess = toColours(kPalette, codes[rng() % codes.size()]);
            rows.push_back({guess, scoreGuess(secret, guess)});
        }
        const std::optional<Code> got = bestHint(kPalette, rows);
        QVERIFY(got);
        QCOMPARE(digits(*got), digits(*slowHint(rows)));
    }
}

void HintTest::hintFillsTheRowByDrops_data()
{
    QTest::addColumn<QStringList>("drops"); // made first: "p3>h1" palette 3 to hole 1 ...
    QTest::addColumn<QString>("palette");   // the palette after the hint

    QTest::newRow("empty row") << QStringList() << "SSSS5678";
    QTest::newRow("part of the row filled")
        << QStringList{QStringLiteral("p7>h2"), QStringLiteral("p1>h4")} << "SSSS5678";
    QTest::newRow("full row of other colours")
        << QStringList{QStringLiteral("p5>h1"), QStringLiteral("p6>h2"), QStringLiteral("p7>h3"),
                       QStringLiteral("p8>h4")}
        << "SSSS5678";
    // Colours returned to other slots stay there: the hint moves only what it must.
    QTest::newRow("colours in other slots")
        << QStringList{QStringLiteral("p5>h1"), QStringLiteral("p6>h2"), QStringLiteral("h1>p6"),
                       QStringLiteral("p1>h3")}
        << "SSSS6578";
}

void HintTest::hintFillsTheRowByDrops()
{
    QFETCH(QStringList, drops);
    QFETCH(QString, palette);
    Game g({"8765"});
    for (const QString &step : drops) {
        const QStringList st = step.split(QLatin1Char('>'));
        MemoryControl &s = g.peg(st[0]), &t = g.peg(st[1]);
        QVERIFY(g.dragOver(t, s));
        g.drop(t, s);
    }
    QVERIFY(g.game.giveHint());
    QCOMPARE(digits(rowInPlay(g)), QStringLiteral("1234"));
    QCOMPARE(paletteText(g), palette);
    QVERIFY(g.board.Button1().enabled());
    QVERIFY(g.board.messages.empty());
    QVERIFY(!g.clock.running());
}

void HintTest::hintOnlyWhileAGameIsInPlay()
{
    Game g({"1234", "5678"});
    QVERIFY(g.game.giveHint()); // ready: row 1
    g.game.Button1Click();      // won with the hint
    QVERIFY(g.game.fin);
    QVERIFY(!g.game.giveHint());
    QCOMPARE(digits(rowInPlay(g)), QStringLiteral("1234"));

    g.game.Button2Click();
    for (int n = 1; n <= kRows; ++n)
        g.play("1234");
    QVERIFY(g.game.inicioPartida); // lost
    const QString before = paletteText(g) + digits(rowInPlay(g));
    QVERIFY(!g.game.giveHint());
    QCOMPARE(paletteText(g) + digits(rowInPlay(g)), before);
}

void HintTest::hintMarkLastsForTheGame()
{
    Game g({"5678", "5678"});
    QVERIFY(!g.game.hintUsed());
    g.play("1234");
    QVERIFY(g.game.giveHint());
    // Taken back and replaced by the player's own row: the game still had a hint.
    for (int p = 1; p <= kCodeLength; ++p) {
        MemoryControl &hole = g.board.hole(2, p);
        g.game.Shape49DragDrop(g.board.palettePeg(g.game.dragCursorFor(hole.colour())), hole);
    }
    g.play("8765");
    QVERIFY(g.game.hintUsed());
    g.game.Button2Click();
    QVERIFY(!g.game.hintUsed());
}

void HintTest::everySecretIsWonByHintsAlone()
{
    std::map<int, int> gamesByRows;
    int rowsTotal = 0;
    for (const PaletteCode &secret : distinctCodes()) {
        const QByteArray name = digits(toColours(kPalette, secret)).toLatin1();
        Game g({name.constData()});
        while (!g.game.fin && g.game.tirada <= kRows && !g.game.inicioPartida) {
            QVERIFY(g.game.giveHint());
            const Code hint = rowInPlay(g);
            QVERIFY2(agreesWithEveryRow(g, hint), name.constData());
            QVERIFY(g.board.Button1().enabled());
            g.game.Button1Click();
        }
        QVERIFY2(g.game.fin, name.constData());
        ++gamesByRows[g.game.tirada];
        rowsTotal += g.game.tirada;
    }
    QString spread;
    for (const auto &[rows, games] : gamesByRows)
        spread += QStringLiteral(" %1 rows: %2;").arg(rows).arg(games);
    qInfo("Won by hints alone over all 1680 secrets:%s average %.3f rows", qPrintable(spread),
          double(rowsTotal) / double(distinctCodes().size()));
    QVERIFY(gamesByRows.rbegin()->first <= kRows);
}

void HintTest::hintsAfterAPlayersRowsAgreeWithThem()
{
    std::mt19937 rng(1717);
    const auto &codes = distinctCodes();
    for (int round = 0; round < 2000; ++round) {
        const QByteArray secret =
            digits(toColours(kPalette, codes[rng() % codes.size()])).toLatin1();
        Game g({secret.constData()});
        // A few rows of the player's own, then hints to the end.
        const int own = 1 + int(rng() % 5);
        for (int n = 0; n < own && !g.game.fin; ++n) {
            const QByteArray guess =
                digits(toColours(kPalette, codes[rng() % codes.size()])).toLatin1();
            g.play(guess.constData());
        }
        while (g.game.inPlay()) {
            QVERIFY(g.game.giveHint());
            QVERIFY2(agreesWithEveryRow(g, rowInPlay(g)), secret.constData());
            g.game.Button1Click();
        }
        QVERIFY2(g.game.fin, secret.constData());
    }
}

QTEST_APPLESS_MAIN(HintTest)
#include "tst_hint.moc"
