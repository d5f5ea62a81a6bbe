// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardSize.h"
#include "GameId.h"
#include "PlayerRecord.h"
#include "RecordFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace cromadix;

namespace
{

// Games as "W3:65" (won at row 3 after 65 s), "W3:65h" (with a hint), "L", "G2" (given up
// after two checked rows), "A1" (abandoned after one); an "h" at the end marks the hint.
std::vector<GameEnd> games(const QString &script)
{
    // Steps are read from left to right and keep that order in the result, which matters to the
    // callers because streaks depend on it.
    std::vector<GameEnd> ends;
    for (QString step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        GameEnd e;
        // The mark comes off before the split. "W3:65h" becomes "W3:65", then "3:65", then the
        // parts "3" and "65"; with the h still there the time would not parse and would read as 0.
        e.hintUsed = step.endsWith(QLatin1Char('h'));
        if (e.hintUsed)
            step.chop(1);
        // A bare "L" leaves an empty string here, and splitting that still gives one empty part,
        // so parts[0] exists and reads as 0.
        const QStringList parts = step.mid(1).split(QLatin1Char(':'));
        e.rows = parts[0].toInt();
        switch (step[0].toLatin1()) {
        case 'W':
            e.outcome = GameOutcome::Won;
            // value(1) gives an empty string when the step has no time, which makes 0 ms. Decimals
            // are allowed: 125.5 becomes 125500 and 0.001 becomes 1.
            e.elapsedMs = qint64(parts.value(1).toDouble() * 1000);
            break;
        case 'L':
            e.outcome = GameOutcome::Lost;
            // "L" carries no row of its own, so the 0 read above is replaced by the whole board.
            e.rows = kRows;
            break;
        case 'G':
            e.outcome = GameOutcome::GivenUp;
            break;
        // Reached by "A", and by any letter that is not W, L or G.
        default:
            e.outcome = GameOutcome::Abandoned;
        }
        ends.push_back(e);
    }
    return ends;
}

// Builds the record through add, one game after another, as play would. The games carry no
// identity, so two equal steps such as "W1:1 W1:1" count as two games.
PlayerRecord recordOf(const QString &script)
{
    PlayerRecord r;
    for (const GameEnd &e : games(script))
        r.add(e);
    return r;
}

// The figures as one line: played won lost givenUp abandoned withHint | rate | best average
// ms | average rows | current best streak | wins as "row:count", rows without a win left out.
QString figures(const PlayerRecord &r)
{
    // Prints an optional figure, with "-" for none, so that a best time of 0 ms stays distinct
    // from no best time. Going through double lets the same lambda print whole milliseconds and
    // averages with decimals.
    const auto opt = [](const auto &v, int decimals = 0) {
        return v ? QString::number(double(*v), 'f', decimals) : QStringLiteral("-");
    };
    // Each row adds a space after itself, which is trimmed at the end. With no wins this stays
    // empty and the whole line ends in "| ", as the expected strings do.
    QString wins;
    for (const auto &[row, n] : r.winsByRow)
        wins += QStringLiteral("%1:%2 ").arg(row).arg(n);
    // Each arg fills the lowest marker still open, so the calls must stay in the order of the
    // line. The call with four strings fills %7 to %10 in one go.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 | %7 | %8 %9 | %10 | %11 %12 | %13")
        .arg(r.played())
        .arg(r.won())
        .arg(r.lost)
        .arg(r.givenUp)
        .arg(r.abandoned)
        .arg(r.withHint)
        .arg(opt(r.winRate(), 4), opt(r.bestWinMs), opt(r.averageWinMs()),
             opt(r.averageWinRows(), 3))
        .arg(r.currentStreak)
        .arg(r.bestStreak)
        .arg(wins.trimmed());
}

// Changes one top-level field of an encoded record and leaves the others as they were. It takes
// and returns bytes so that calls can be nested when a file needs two changes, such as another
// version and a missing list.
QByteArray withField(const QByteArray &json, const char *key, const QJsonValue &value)
{
    QJsonObject o = QJsonDocument::fromJson(json).object();
    // Undefined means that the key is absent from the file, which is not the same as a key that is
    // there with a null value.
    if (value.isUndefined())
        o.remove(QLatin1String(key));
    else
        o.insert(QLatin1String(key), value);
    return QJsonDocument(o).toJson();
}

// Starts from a file just encoded from r, so that the one changed field is what decides how the
// result decodes.
QByteArray withField(const PlayerRecord &r, const char *key, const QJsonValue &value)
{
    return withField(encodeRecord(r), key, value);
}

// r with the wins at some rows set, 0 for none.
PlayerRecord withWins(PlayerRecord r, std::initializer_list<std::pair<const int, int>> wins)
{
    // A row set to 0 is erased rather than stored, because figures prints every entry of the map
    // and would show it as "5:0".
    for (const auto &[row, n] : wins) {
        if (n > 0)
            r.winsByRow[row] = n;
        else
            r.winsByRow.erase(row);
    }
    return r;
}

} // namespace

// Each private slot is a test, and the slot with the same name plus _data supplies its rows. The
// tests share no state: each builds its own records, so they can be run singly or in any order.
class RecordTest : public QObject
{
    Q_OBJECT
private slots:
    void figuresOfARecord_data();
    void figuresOfARecord();
    void fileKeepsEveryFigure();
    void filesThatAreNotARecord_data();
    void filesThatAreNotARecord();
    void filesOfOtherShapesRead_data();
    void filesOfOtherShapesRead();
    void recordAtItsBoundsStaysReadable_data();
    void recordAtItsBoundsStaysReadable();
    void theLargestRecordFitsItsFile();
    void aGameIsCountedOnce();
    void daysChallengesCountOnceADay_data();
    void daysChallengesCountOnceADay();
    void daysChallengesKeptInTheFile();
};

void RecordTest::figuresOfARecord_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    // With no games there is nothing to divide by, so the rate is absent too, not 0.
    QTest::newRow("nothing yet") << ""
                                 << "0 0 0 0 0 0 | - | - - | - | 0 0 | ";
    QTest::newRow("one win") << "W4:125.5"
                             << "1 1 0 0 0 0 | 1.0000 | 125500 125500 | 4.000 | 1 1 | 4:1";
    // 0 ms is a real time: best and average must print as 0, not as "-".
    QTest::newRow("win at row 1 in no time") << "W1:0"
                                             << "1 1 0 0 0 0 | 1.0000 | 0 0 | 1.000 | 1 1 | 1:1";
    // Here games were played, so the rate is 0.0000, while the figures that need a win stay
    // absent.
    QTest::newRow("only losses") << "L G0 A3"
                                 << "3 0 1 1 1 0 | 0.0000 | - - | - | 0 0 | ";
    // Runs of 2, 1, 3 and 1 wins, ended by L, G1 and A2, give a current streak of 1 and a best of
    // 3. The wins take 280 s in all, 40000 ms each, and 43 rows, 6.143 each.
    QTest::newRow("streak broken by each kind of end")
        << "W2:10 W3:20 L W5:30 G1 W6:40 W7:50 W8:60 A2 W12:70"
        << "10 7 1 1 1 0 | 0.7000 | 10000 40000 | 6.143 | 1 3 | 2:1 3:1 5:1 6:1 7:1 8:1 12:1";
    QTest::newRow("streak still running") << "L W5:30 W5:40 W6:50"
                                          << "4 3 1 0 0 0 | 0.7500 | 30000 40000 | 5.333 | "
                                             "3 3 | 5:2 6:1";
    // A hinted win counts and keeps the streak, but its time is no best time.
    QTest::newRow("hints") << "W3:5h W4:90 Gh W2:3h"
                           << "4 3 0 1 0 3 | 0.7500 | 90000 32667 | 3.000 | 1 2 | "
                              "2:1 3:1 4:1";
    // A hinted time goes into the average but not into the best, so one is 60000 and the other
    // absent.
    QTest::newRow("every win hinted") << "W5:60h"
                                      << "1 1 0 0 0 1 | 1.0000 | - 60000 | 5.000 | "
                                         "1 1 | 5:1";
    // The average is 1.5 ms and must give 2; cutting off the decimals would give 1.
    QTest::newRow("averages round to the nearest ms") << "W1:0.001 W1:0.002"
                                                      << "2 2 0 0 0 0 | 1.0000 | 1 2 | 1.000 | "
                                                         "2 2 | 1:2";
    // The rate divides by the three games, but the averages divide by the single win. The losses
    // end the current streak and leave the best at 1.
    QTest::newRow("one win in three") << "W3:30 L L"
                                      << "3 1 2 0 0 0 | 0.3333 | 30000 30000 | 3.000 | 0 1 | 3:1";
}

void RecordTest::figuresOfARecord()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    // Compared as one string, so that a failure shows all the figures together.
    QCOMPARE(figures(recordOf(script)), expected);
}

void RecordTest::fileKeepsEveryFigure()
{
    // The scripts cover a record with no best time, one whose single win was hinted and so has
    // none either, and one whose best time is 0: three cases a file could easily confuse.
    for (const char *script :
         {"", "W4:125.5", "W2:10 W3:20h L W5:30 G1h W6:40 A2 W12:70 W12:71", "W5:60h", "L W1:0"}) {
        const PlayerRecord r = recordOf(QString::fromLatin1(script));
        const DecodedRecord back = decodeRecord(encodeRecord(r));
        QCOMPARE(back.state, RecordFileState::Good);
        // The figures go first because a mismatch prints both lines; the QVERIFY after it can tell
        // only that the records differ.
        QCOMPARE(figures(back.record), figures(r));
        QVERIFY(back.record == r);
    }
    // Written by a later release of this version with more in it: still read.
    const PlayerRecord r = recordOf(QStringLiteral("W3:30"));
    const DecodedRecord more = decodeRecord(withField(r, "futureField", 3));
    QCOMPARE(more.state, RecordFileState::Good);
    QVERIFY(more.record == r);
}

void RecordTest::filesThatAreNotARecord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<RecordFileState>("state");

    // The rows about contradictions lean on this record: 5 games, 3 wins, best streak 2, current
    // streak 0, one hint, 60000 ms of wins in all. A change to the script must keep the values
    // below out of range.
    const PlayerRecord r = recordOf(QStringLiteral("W2:10 W3:20 L W5:30h G1"));
    const QByteArray good = encodeRecord(r);
    const auto damaged = RecordFileState::Damaged;
    QTest::newRow("empty") << QByteArray() << damaged;
    QTest::newRow("blank") << QByteArray(" \n") << damaged;
    QTest::newRow("cut short") << good.left(good.size() / 2) << damaged;
    // Everything is there but the closing brace, so that a file short of its very end is still
    // refused.
    QTest::newRow("cut before the last brace") << good.left(good.lastIndexOf('}')) << damaged;
    QTest::newRow("zeros") << QByteArray(300, '\0') << damaged;
    QTest::newRow("not JSON") << QByteArray("ganadas=3") << damaged;
    QTest::newRow("a list") << QByteArray("[1, 2, 3]") << damaged;
    QTest::newRow("another program's") << withField(r, "format", "otro") << damaged;
    QTest::newRow("no version") << withField(r, "version", QJsonValue::Undefined) << damaged;
    QTest::newRow("version 0") << withField(r, "version", 0) << damaged;
    QTest::newRow("version as text") << withField(r, "version", "1") << damaged;
    // Taken from the current version, so that these rows stay newer when the version goes up.
    const int later = kRecordVersion + 1;
    QTest::newRow("newer version") << withField(r, "version", later) << RecordFileState::Newer;
    // Has none of the counts, and must still be Newer: the version is judged before the other
    // fields are asked for.
    QTest::newRow("newer version, other fields")
        << QStringLiteral(R"({"format": "cromadix-record", "version": %1, "games": []})")
               .arg(later + 5)
               .toUtf8()
        << RecordFileState::Newer;
    // 1e12 does not fit in a 32-bit int, so the version has to be compared before it is narrowed.
    QTest::newRow("far newer version") << withField(r, "version", 1e12) << RecordFileState::Newer;
    // Above the current version, but not a whole number, so it is no version at all.
    QTest::newRow("fractional version") << withField(r, "version", later + 0.5) << damaged;
    QTest::newRow("a count missing") << withField(r, "lost", QJsonValue::Undefined) << damaged;
    QTest::newRow("negative count") << withField(r, "abandoned", -1) << damaged;
    QTest::newRow("fractional count") << withField(r, "lost", 1.5) << damaged;
    QTest::newRow("huge count") << withField(r, "lost", 1e12) << damaged;
    QTest::newRow("wins as a list") << withField(r, "winsByRow", QJsonArray{1, 2}) << damaged;
    QTest::newRow("wins missing") << withField(r, "winsByRow", QJsonValue::Undefined) << damaged;
    QTest::newRow("row 0") << withField(r, "winsByRow", QJsonObject{{"0", 1}}) << damaged;
    QTest::newRow("negative row") << withField(r, "winsByRow", QJsonObject{{"-1", 1}}) << damaged;
    // A row has one spelling; otherwise "5" and "05" could both name the same row in one file.
    QTest::newRow("row not written in full")
        << withField(r, "winsByRow", QJsonObject{{"05", 1}}) << damaged;
    QTest::newRow("row not a number")
        << withField(r, "winsByRow", QJsonObject{{"cinco", 1}}) << damaged;
    // The limit is the format's, not the board's: rows above kRows but within kRecordMaxRow are
    // read, as filesOfOtherShapesRead shows.
    QTest::newRow("row beyond the format's")
        << withField(r, "winsByRow", QJsonObject{{QString::number(kRecordMaxRow + 1), 1}})
        << damaged;
    QTest::newRow("negative wins") << withField(r, "winsByRow", QJsonObject{{"3", -1}}) << damaged;
    // The same change with a "winsByRows" list added reads as Good in filesOfOtherShapesRead, so
    // the missing list is what makes this one damaged.
    QTest::newRow("version 1 without its list")
        << withField(withField(r, "version", 1), "winsByRow", QJsonValue::Undefined) << damaged;
    // This row and the next three each change one figure that is valid by itself but impossible
    // beside the others: 3 against a best streak of 2, 9 against 3 wins, 1e9 ms against 60000, 9
    // hints against 5 games.
    QTest::newRow("streak above the best") << withField(r, "currentStreak", 3) << damaged;
    QTest::newRow("best streak above the wins") << withField(r, "bestStreak", 9) << damaged;
    QTest::newRow("best time above the total") << withField(r, "bestWinMs", 1e9) << damaged;
    QTest::newRow("more hinted games than games") << withField(r, "withHint", 9) << damaged;
    // Even a best time of 0 needs a win behind it.
    QTest::newRow("best time without a win")
        << withField(PlayerRecord{}, "bestWinMs", 0) << damaged;
    const QString id = newGameId();
    // One bad entry beside a good one is enough to refuse the whole file.
    QTest::newRow("an identity not of ours")
        << withField(r, "counted", QJsonArray{id, QStringLiteral("x")}) << damaged;
    QTest::newRow("an identity twice") << withField(r, "counted", QJsonArray{id, id}) << damaged;
    QTest::newRow("identities not in a list") << withField(r, "counted", id) << damaged;
    QJsonArray tooMany;
    // The <= makes one identity more than are kept. Each is new, so that the count and not a
    // repetition is at fault.
    for (std::size_t i = 0; i <= PlayerRecord::kCountedKept; ++i)
        tooMany.append(newGameId());
    QTest::newRow("more identities than are kept") << withField(r, "counted", tooMany) << damaged;
}

// A game that ends a second time, brought back by a crash between its count and the removal of
// its kept file, or counted by another copy, changes nothing; only the last identities are kept,
// which bounds the file.
void RecordTest::aGameIsCountedOnce()
{
    PlayerRecord r;
    GameEnd won{GameOutcome::Won, 2, 5000, false, newGameId()};
    r.add(won);
    // Kept to compare with after the repeated adds, and used again below as the source of a
    // version 2 file.
    const PlayerRecord once = r;
    r.add(won);
    won.outcome = GameOutcome::Abandoned; // closed after a failed save, then won: still one
    r.add(won);
    QVERIFY(r == once);
    // The identity is not among the figures, so a scripted game without one gives the same line.
    QCOMPARE(figures(r), figures(recordOf(QStringLiteral("W2:5"))));
    r.add({GameOutcome::Won, 2, 5000, false, {}}); // no identity: a game of its own each time
    r.add({GameOutcome::Won, 2, 5000, false, {}});
    // One win from the game with an identity, however often it was added, and two from the games
    // without.
    QCOMPARE(r.winsAt(2), 3);

    std::vector<QString> ids;
    // With the won game, kCountedKept + 6 identities go in. The six oldest drop out: the won
    // game's and ids[0] to ids[4], so ids[5] is the oldest left.
    for (std::size_t i = 0; i < PlayerRecord::kCountedKept + 5; ++i) {
        ids.push_back(newGameId());
        r.add({GameOutcome::Lost, kRows, 0, false, ids.back()});
    }
    QCOMPARE(r.counted.size(), PlayerRecord::kCountedKept);
    QCOMPARE(r.counted.back(), ids.back());
    QVERIFY(!r.hasCounted(won.gameId)); // the oldest went first
    QVERIFY(r.hasCounted(ids[5]) && !r.hasCounted(ids[4]));
    const QByteArray bytes = encodeRecord(r);
    // A full list of identities must leave most of the file's limit to the other lists;
    // theLargestRecordFitsItsFile checks them all together.
    QVERIFY(qint64(bytes.size()) < kRecordMaxBytes / 8);
    const DecodedRecord back = decodeRecord(bytes);
    QCOMPARE(back.state, RecordFileState::Good);
    QVERIFY(back.record == r);

    // Version 2 kept no identities: read as none counted.
    const DecodedRecord older =
        decodeRecord(withField(withField(once, "version", 2), "counted", QJsonValue::Undefined));
    QCOMPARE(older.state, RecordFileState::Good);
    QVERIFY(older.record.counted.empty());
    QCOMPARE(figures(older.record), figures(once));
}

void RecordTest::filesThatAreNotARecord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(RecordFileState, state);
    const DecodedRecord decoded = decodeRecord(bytes);
    QCOMPARE(decoded.state, state);
    // Whatever the reason for the refusal, the caller gets an empty record and no figures read
    // halfway, for a newer file as well.
    QVERIFY(decoded.record == PlayerRecord{});
}

void RecordTest::filesOfOtherShapesRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // The wins are 2 at row 2, 1 at row 3 and 1 at row 5; the lists and objects written out below
    // repeat these numbers.
    const PlayerRecord r = recordOf(QStringLiteral("W2:10 W3:20 L W5:30h G1 W2:5"));
    const QString same = figures(r);
    // As the first version wrote it: a list a row long for each row of the board.
    QJsonArray list;
    // The entry at index i holds the wins at row i + 1, so this list begins 0, 2, 1, 0, 1.
    for (int row = 1; row <= kRows; ++row)
        list.append(r.winsAt(row));
    // A version 1 file still without its wins. Each row below adds them under "winsByRows", a key
    // that differs from the current one by its last letter.
    const QByteArray first =
        withField(withField(r, "version", 1), "winsByRow", QJsonValue::Undefined);
    QTest::newRow("version 1") << withField(first, "winsByRows", list) << same;

    // Kept by a game with more rows, or fewer, than this one: every win counts where it was won.
    QJsonArray longer = list;
    // These two entries stand for rows kRows + 1 and kRows + 2, so the 4 wins are expected at the
    // latter.
    longer.append(0);
    longer.append(4);
    QTest::newRow("version 1, two rows more")
        << withField(first, "winsByRows", longer) << figures(withWins(r, {{kRows + 2, 4}}));
    // The list ends at row 3, so the win at row 5 is not in it. Three wins are left, which still
    // allows the best streak of 2.
    QTest::newRow("version 1, rows short of this board's")
        << withField(first, "winsByRows", QJsonArray{0, 2, 1}) << figures(withWins(r, {{5, 0}}));
    const QString beyond = QString::number(kRows + 3);
    QTest::newRow("a row beyond this board's")
        << withField(r, "winsByRow", QJsonObject{{"2", 2}, {"3", 1}, {"5", 1}, {beyond, 6}})
        << figures(withWins(r, {{kRows + 3, 6}}));
    // Zero wins at row 1 must leave no entry behind, or the figures would show "1:0".
    QTest::newRow("rows written with no win")
        << withField(r, "winsByRow", QJsonObject{{"1", 0}, {"2", 2}, {"3", 1}, {"5", 1}}) << same;
}

void RecordTest::filesOfOtherShapesRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const DecodedRecord decoded = decodeRecord(bytes);
    QCOMPARE(decoded.state, RecordFileState::Good);
    QCOMPARE(figures(decoded.record), expected);
    // Written again in this version's shape, nothing is lost.
    const DecodedRecord again = decodeRecord(encodeRecord(decoded.record));
    QCOMPARE(again.state, RecordFileState::Good);
    QVERIFY(again.record == decoded.record);
}

void RecordTest::recordAtItsBoundsStaysReadable_data()
{
    QTest::addColumn<PlayerRecord>("record");
    QTest::addColumn<QString>("games");
    constexpr qint64 most = PlayerRecord::kMaxGames;

    // One win and most - 2 losses make most - 1 games, so of the four games that follow the first
    // reaches the bound and the others come on top.
    PlayerRecord oneShort = recordOf(QStringLiteral("W4:10"));
    oneShort.lost = int(most - 2);
    QTest::newRow("one game short of the bound") << oneShort << "L W3:1 G2h A1";
    PlayerRecord full = oneShort;
    full.lost = int(most - 1);
    // Each kind of end gets a row of its own, since each raises a different count.
    for (const char *games : {"L", "W3:1", "G2h", "A1"})
        QTest::addRow("at the bound, then %s", games) << full << games;
    // Starts from real wins so that the times agree with each other, then raises wins and streaks
    // together, because a streak above the wins would not be read.
    PlayerRecord streaks = recordOf(QStringLiteral("W1:1 W1:1"));
    streaks.winsByRow[1] = int(most);
    streaks.bestStreak = int(most);
    streaks.currentStreak = int(most);
    QTest::newRow("every game a win, at the bound") << streaks << "W2:1 W2:1";
    PlayerRecord time = recordOf(QStringLiteral("W4:10"));
    // One millisecond is left, and the next win brings 60000.
    time.winTimeTotalMs = PlayerRecord::kMaxTimeMs - 1;
    QTest::newRow("time at its bound") << time << "W5:60 W6:1";
}

void RecordTest::recordAtItsBoundsStaysReadable()
{
    QFETCH(PlayerRecord, record);
    QFETCH(QString, games);
    // The starting record has to be readable, or the check after the games would prove nothing
    // about add.
    QCOMPARE(decodeRecord(encodeRecord(record)).state, RecordFileState::Good);
    // The fetched string hides the function of the same name, so the function is called with a
    // leading ::.
    for (const GameEnd &end : ::games(games))
        record.add(end);
    QVERIFY(record.played() <= PlayerRecord::kMaxGames);
    QVERIFY(record.winTimeTotalMs <= PlayerRecord::kMaxTimeMs);
    const DecodedRecord back = decodeRecord(encodeRecord(record));
    QCOMPARE(back.state, RecordFileState::Good);
    QVERIFY(back.record == record);
}

// Every list the record keeps has a bound of its own; at all of them at once, with the longest
// figures the bounds allow, the file still fits what is read as a record. A list added to the
// record needs its bound and its place here.
void RecordTest::theLargestRecordFitsItsFile()
{
    PlayerRecord r;
    // Wins at every row a file may name, the most each can hold with the games played bounded.
    const int perRow = int(PlayerRecord::kMaxGames / kRecordMaxRow) - 1;
    for (int row = 1; row <= kRecordMaxRow; ++row)
        r.winsByRow[row] = perRow;
    const int won = r.won();
    const int rest = int(PlayerRecord::kMaxGames) - won;
    // Three quarters, each rounded down, cannot pass what is left, so the games stay within the
    // bound.
    r.lost = rest / 4;
    r.givenUp = rest / 4;
    r.abandoned = rest / 4;
    // Set after the counts above because played() adds them up; hinted games may be as many as the
    // games, but no more.
    r.withHint = r.played();
    // The longest streak the wins allow; one more would make the file damaged.
    r.currentStreak = r.bestStreak = won;
    r.winTimeTotalMs = PlayerRecord::kMaxTimeMs;
    r.bestWinMs = PlayerRecord::kMaxTimeMs;
    while (r.counted.size() < PlayerRecord::kCountedKept)
        r.counted.push_back(newGameId());
    // With all the day figures equal none contradicts another, and each has as many digits as the
    // wins.
    r.daily = {won, won, won, won, won, won, won, kRecordMaxRow};
    QVERIFY(r.played() <= PlayerRecord::kMaxGames);

    const QByteArray bytes = encodeRecord(r);
    QVERIFY2(bytes.size() <= kRecordMaxBytes, qPrintable(QString::number(bytes.size())));
    const DecodedRecord back = decodeRecord(bytes);
    QCOMPARE(back.state, RecordFileState::Good);
    QVERIFY(back.record == r);
}

// Challenges as "412W3" (challenge 412 won at row 3), "413L", "414G2"; the figures as played
// won last lastWon streak bestStreak bestDay bestDayRows, then the games counted in all.
void RecordTest::daysChallengesCountOnceADay_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << ""
                          << "0 0 0 0 0 0 0 0 | 0";
    QTest::newRow("one won") << "412W5"
                             << "1 1 412 412 1 1 412 5 | 1";
    // Each step gets a new identity, so it is the challenge number that keeps the replays out,
    // even the better one at row 2. The 1 after the bar shows that they are missing from the total
    // too.
    QTest::newRow("a replay the same day counts nowhere") << "412W5 412W2 412L"
                                                          << "1 1 412 412 1 1 412 5 | 1";
    QTest::newRow("an older day played late counts nowhere") << "412W5 410W1"
                                                             << "1 1 412 412 1 1 412 5 | 1";
    // Days 2 and 3 both took 4 rows, and the earlier one stays the best day.
    QTest::newRow("consecutive days make a streak, the fewest rows the best day")
        << "1W6 2W4 3W4"
        << "3 3 3 3 3 3 2 4 | 3";
    // From day 2 to day 4 the numbers skip one, so the streak restarts at 1 while the best stays
    // 2.
    QTest::newRow("a day missed starts the streak again") << "1W6 2W4 4W5"
                                                          << "3 3 4 4 1 2 2 4 | 3";
    QTest::newRow("a loss or a give-up ends it") << "1W6 2L 3W5 4G2 5W7"
                                                 << "5 3 5 5 1 1 3 5 | 5";
}

void RecordTest::daysChallengesCountOnceADay()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);

    PlayerRecord r;
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The letter divides the step: in "412W3" it is at 3, so the challenge is "412" and the
        // row is "3". "413L" has nothing after it and reads as 0 rows.
        const qsizetype at = step.indexOf(QRegularExpression(QStringLiteral("[WLG]")));
        GameEnd e;
        e.challenge = step.left(at).toInt();
        e.gameId = newGameId();
        e.rows = step.mid(at + 1).toInt();
        e.outcome = step[at] == u'W'   ? GameOutcome::Won
                    : step[at] == u'L' ? GameOutcome::Lost
                                       : GameOutcome::GivenUp;
        r.add(e);
    }
    const DailyRecord &d = r.daily;
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 | %9")
                 .arg(d.played)
                 .arg(d.won)
                 .arg(d.last)
                 .arg(d.lastWon)
                 .arg(d.streak)
                 .arg(d.bestStreak)
                 .arg(d.bestDay)
                 .arg(d.bestDayRows)
                 .arg(r.played()),
             expected);
    // Every row of the table also goes through the file, so the day figures are kept in each of
    // these states.
    QVERIFY(decodeRecord(encodeRecord(r)).record == r);
}

void RecordTest::daysChallengesKeptInTheFile()
{
    PlayerRecord r = recordOf(QStringLiteral("W2:10 L"));
    r.add({GameOutcome::Won, 3, 9000, false, newGameId(), 7});
    r.add({GameOutcome::Won, 4, 9000, false, newGameId(), 8});
    // Challenges 7 and 8 were both won, so the streak is 2 on day 8.
    QCOMPARE(r.daily.streakOn(8), 2);
    QCOMPARE(r.daily.streakOn(9), 2);  // today's not played yet
    QCOMPARE(r.daily.streakOn(10), 0); // yesterday's missed
    const DecodedRecord back = decodeRecord(encodeRecord(r));
    QCOMPARE(back.state, RecordFileState::Good);
    QVERIFY(back.record == r);

    // Figures at odds with each other, or challenges in a file of version 3, are damage.
    const QJsonObject daily =
        QJsonDocument::fromJson(encodeRecord(r)).object().value(QLatin1String("daily")).toObject();
    // Each change starts from a copy of the good figures, so that one contradiction is tested at a
    // time.
    auto changed = daily;
    // Three won of two played.
    changed.insert(QLatin1String("won"), 3);
    QCOMPARE(decodeRecord(withField(r, "daily", changed)).state, RecordFileState::Damaged);
    changed = daily;
    // A best day after the last one played, which is 8.
    changed.insert(QLatin1String("bestDay"), 9);
    QCOMPARE(decodeRecord(withField(r, "daily", changed)).state, RecordFileState::Damaged);
    // The day figures go back unchanged here; the version alone makes them out of place.
    QCOMPARE(decodeRecord(withField(withField(r, "daily", daily), "version", 3)).state,
             RecordFileState::Damaged);

    // Version 3 knew no challenges: read as none played.
    const PlayerRecord ordinary = recordOf(QStringLiteral("W2:10 L"));
    // Taking "daily" out gives the shape of version 3. The record has no challenges, so the whole
    // of it can be compared, not just its figures.
    const DecodedRecord older =
        decodeRecord(withField(withField(ordinary, "version", 3), "daily", QJsonValue::Undefined));
    QCOMPARE(older.state, RecordFileState::Good);
    QVERIFY(older.record == ordinary);
}

// Nothing here needs an application object. The include below brings in the meta-object code,
// which a Q_OBJECT class defined in a .cpp file needs.
QTEST_APPLESS_MAIN(RecordTest)
#include "tst_record.moc"
