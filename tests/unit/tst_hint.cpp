// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "Hint.h"
#include "HintSearch.h"
#include "PegColour.h"

#include <QTest>

#include <climits>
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

// The codes of four different colours that agree with every row, by the game's own scoring.
std::vector<Code> codesLeft(const std::vector<ScoredRow> &rows)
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
    return left;
}

bool agreesWithRows(const Code &c, const std::vector<ScoredRow> &rows)
{
    for (const ScoredRow &r : rows)
        if (!(scoreGuess(c, r.guess) == r.score))
            return false;
    return true;
}

// The fewest rows in total that hints alone need to find each code of |left|, guessing only codes
// of it: every guess tried at every step, the slow, obvious way.
int fewestRowsSlowly(const std::vector<Code> &left, std::map<std::vector<Code>, int> &known)
{
    if (left.size() <= 1)
        return int(left.size());
    if (const auto at = known.find(left); at != known.end())
        return at->second;
    int best = INT_MAX;
    for (const Code &guess : left) {
        std::map<std::pair<int, int>, std::vector<Code>> answers;
        for (const Code &secret : left) {
            const Score s = scoreGuess(secret, guess);
            if (s.exact != kCodeLength)
                answers[{s.exact, s.partial}].push_back(secret);
        }
        int total = int(left.size());
        for (const auto &[answer, part] : answers)
            total += fewestRowsSlowly(part, known);
        best = std::min(best, total);
    }
    known[left] = best;
    return best;
}

// The rows hints alone take from the position |rows| to find each code still possible.
int rowsByHints(const std::vector<ScoredRow> &rows)
{
    int total = 0;
    for (const Code &secret : codesLeft(rows)) {
        std::vector<ScoredRow> played = rows;
        for (;;) {
            const std::optional<Code> hint = bestHint(kPalette, played);
            if (!hint || !agreesWithRows(*hint, played) || played.size() > rows.size() + 20)
                return -1;
            ++total;
            const Score s = scoreGuess(secret, *hint);
            if (s.exact == kCodeLength)
                break;
            played.push_back({*hint, s});
        }
    }
    return total;
}

// How a guess splits |left|: the size of its largest answer and the sum of the squared sizes.
std::pair<int, int> split(const std::vector<Code> &left, const Code &guess)
{
    std::map<std::pair<int, int>, int> answers;
    for (const Code &secret : left) {
        const Score s = scoreGuess(secret, guess);
        ++answers[{s.exact, s.partial}];
    }
    int worst = 0, squares = 0;
    for (const auto &[answer, n] : answers) {
        worst = std::max(worst, n);
        squares += n * n;
    }
    return {worst, squares};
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

// Every control of the board: tag, colour, caption, shown and enabled, children in order.
QString controlText(MemoryControl &c)
{
    QString s = QStringLiteral("%1:%2:%3:%4%5(")
                    .arg(c.tag())
                    .arg(c.colour(), 0, 16)
                    .arg(c.caption())
                    .arg(c.visible())
                    .arg(c.enabled());
    for (int i = 0; i < c.childCount(); ++i)
        s += controlText(c.child(i));
    return s + QLatin1Char(')');
}

QString boardText(MemoryBoard &b)
{
    QString s;
    for (MemoryControl *c : {&b.Panel1(), &b.Panel14(), &b.Panel15(), &b.Panel16(), &b.Label2(),
                             &b.Label3(), &b.Edit1(), &b.Button1(), &b.Button3(), &b.Button4()})
        s += controlText(*c);
    return s;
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
    void hintFindsTheCodesLeftInTheFewestRows_data();
    void hintFindsTheCodesLeftInTheFewestRows();
    void hintsFromRandomHistoriesAgreeAndRepeat();
    void manyCodesLeftKeepTheFewestInTheWorstCase();
    void anotherFirstRowIsPlayedAsTheHintsOwn();

    void hintFillsTheRowByDrops_data();
    void hintFillsTheRowByDrops();
    void hintOnlyWhileAGameIsInPlay_data();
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
    // Palette order is the game's palette, whatever it holds.
    const Palette reversed{clBlack, clBrown, clOrange, clYellow, clFuchsia, clBlue, clLime, clRed};
    QCOMPARE(bestHint(reversed, {}), std::optional<Code>(code("8765")));
}

void HintTest::hintFindsTheCodesLeftInTheFewestRows_data()
{
    QTest::addColumn<std::vector<ScoredRow>>("rows");
    QTest::addColumn<QString>("hint"); // "-": no code agrees; empty: any that is best
    QTest::newRow("all four elsewhere") << against("4312", {"1234"}) << "";
    QTest::newRow("two rows") << against("1263", {"1234", "5671"}) << "";
    QTest::newRow("three rows") << against("2658", {"1234", "1567", "3856"}) << "";
    QTest::newRow("three other rows") << against("3164", {"1234", "5678", "6153"}) << "";
    QTest::newRow("player's own rows") << against("8152", {"1827", "3456", "2174"}) << "";
    QTest::newRow("two codes left") << against("6152", {"1234", "5678", "1526"}) << "";
    QTest::newRow("one code left") << against("3412", {"1234", "2143", "4321"}) << "3412";
    // The game's count of a guess with a repeated colour: the second red counts nowhere.
    QTest::newRow("repeated colour in a row")
        << std::vector{row("1135", 3, 0), row("2468", 0, 0)} << "";
    QTest::newRow("impossible keys") << std::vector{row("1234", 3, 1)} << "-";
    QTest::newRow("contradicting rows") << std::vector{row("1234", 4, 0), row("1234", 0, 0)} << "-";
}

// From a position with few codes left, hints alone take no more rows in total than the best a
// search of every guess finds.
void HintTest::hintFindsTheCodesLeftInTheFewestRows()
{
    QFETCH(std::vector<ScoredRow>, rows);
    QFETCH(QString, hint);
    const std::optional<Code> got = bestHint(kPalette, rows);
    const std::vector<Code> left = codesLeft(rows);
    QCOMPARE(got.has_value(), !left.empty());
    if (hint == QLatin1String("-"))
        return;
    QVERIFY(agreesWithRows(*got, rows));
    if (!hint.isEmpty())
        QCOMPARE(digits(*got), hint);
    QVERIFY2(left.size() <= 20, "a position small enough to search slowly");
    std::map<std::vector<Code>, int> known;
    QCOMPARE(rowsByHints(rows), fewestRowsSlowly(left, known));
}

void HintTest::hintsFromRandomHistoriesAgreeAndRepeat()
{
    std::mt19937 rng(17);
    const auto &codes = distinctCodes();
    int searched = 0;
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
        QVERIFY(agreesWithRows(*got, rows));
        QCOMPARE(bestHint(kPalette, rows), got); // the same rows, the same hint
        const std::vector<Code> left = codesLeft(rows);
        if (left.size() >= 3 && left.size() <= 14) {
            std::map<std::vector<Code>, int> known;
            QCOMPARE(rowsByHints(rows), fewestRowsSlowly(left, known));
            ++searched;
        }
    }
    QVERIFY(searched >= 10);
}

// Beyond the exact search, the hint's largest answer leaves no more codes than the fewest any
// code that could be the secret leaves, and of those codes it leaves the fewest on average.
void HintTest::manyCodesLeftKeepTheFewestInTheWorstCase()
{
    std::mt19937 rng(26);
    const auto &codes = distinctCodes();
    int checked = 0;
    while (checked < 12) {
        const Code secret = toColours(kPalette, codes[rng() % codes.size()]);
        std::vector<ScoredRow> rows;
        for (int r = 0; r < 2; ++r) {
            const Code guess = toColours(kPalette, codes[rng() % codes.size()]);
            rows.push_back({guess, scoreGuess(secret, guess)});
        }
        // A second row that is the hint's own is answered from its table.
        if (bestHint(kPalette, {rows[0]}) == std::optional<Code>(rows[1].guess))
            continue;
        const std::vector<Code> left = codesLeft(rows);
        if (int(left.size()) <= hint::kExactUpTo)
            continue;
        int fewestWorst = INT_MAX;
        for (const Code &guess : left)
            fewestWorst = std::min(fewestWorst, split(left, guess).first);
        int fewestSquares = INT_MAX;
        for (const Code &guess : left)
            if (split(left, guess).first == fewestWorst)
                fewestSquares = std::min(fewestSquares, split(left, guess).second);
        const std::optional<Code> got = bestHint(kPalette, rows);
        QVERIFY(got);
        QVERIFY(agreesWithRows(*got, rows));
        QCOMPARE(split(left, *got), std::make_pair(fewestWorst, fewestSquares));
        ++checked;
    }
}

// Any first row of four different colours is the hint's own first row with the colours renamed,
// so hints after it find every secret in as few rows in total.
void HintTest::anotherFirstRowIsPlayedAsTheHintsOwn()
{
    const Code first = code("5832");
    int rowsTotal = 0, most = 0;
    for (const PaletteCode &c : distinctCodes()) {
        const Code secret = toColours(kPalette, c);
        std::vector<ScoredRow> rows{{first, scoreGuess(secret, first)}};
        while (rows.back().score.exact != kCodeLength) {
            const std::optional<Code> hint = bestHint(kPalette, rows);
            QVERIFY(hint && agreesWithRows(*hint, rows));
            rows.push_back({*hint, scoreGuess(secret, *hint)});
        }
        rowsTotal += int(rows.size());
        most = std::max(most, int(rows.size()));
    }
    QCOMPARE(rowsTotal, 7931);
    QCOMPARE(most, 7);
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

void HintTest::hintOnlyWhileAGameIsInPlay_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QStringList>("rows"); // played in turn; "P": a hint checked
    QTest::addColumn<bool>("giveUp");
    QTest::addColumn<bool>("hintUsed");
    QTest::newRow("won with a hint") << "1234" << QStringList{"P"} << false << true;
    QTest::newRow("won with the player's rows")
        << "5678" << QStringList{"4321", "5678"} << false << false;
    QStringList twelve;
    for (int n = 0; n < kRows; ++n)
        twelve << QStringLiteral("1234");
    QTest::newRow("lost") << "5678" << twelve << false << false;
    QTest::newRow("given up at once") << "5678" << QStringList() << true << false;
    QTest::newRow("given up after a hint") << "5678" << QStringList{"P", "4321"} << true << true;
}

// After a win, a loss or "Rendirse" the hint gives nothing and moves nothing on the board.
void HintTest::hintOnlyWhileAGameIsInPlay()
{
    QFETCH(QString, secret);
    QFETCH(QStringList, rows);
    QFETCH(bool, giveUp);
    QFETCH(bool, hintUsed);
    const QByteArray secretDigits = secret.toLatin1();
    Game g({secretDigits.constData()});
    for (const QString &r : rows) {
        if (r == QLatin1String("P")) {
            QVERIFY(g.game.giveHint());
            g.game.Button1Click();
        } else {
            g.play(r.toLatin1().constData());
        }
    }
    if (giveUp)
        g.game.giveUp();
    QVERIFY(!g.game.inPlay());
    const QString before = boardText(g.board);
    const std::size_t messages = g.board.messages.size();
    const int row = g.game.tirada;

    QVERIFY(!g.game.giveHint());
    QCOMPARE(boardText(g.board), before);
    QCOMPARE(g.board.messages.size(), messages);
    QCOMPARE(g.game.tirada, row);
    QCOMPARE(g.game.hintUsed(), hintUsed);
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

// The table of the hint's own games: every secret found, in 7,931 rows in all (the fewest any
// hints that could be the secret can take) and never more than 7.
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
    qInfo("Won by hints alone over all 1680 secrets:%s average %.4f rows", qPrintable(spread),
          double(rowsTotal) / double(distinctCodes().size()));
    QCOMPARE(rowsTotal, 7931);
    QCOMPARE(gamesByRows.rbegin()->first, 7);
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
