// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play as plain values and as its file: taken from a board, written, read back and
// shown again; and every file that is not a game that could have been played, refused.
#include "FileTexts.h"
#include "FileTree.h"
#include "GameFixture.h"
#include "GameId.h"
#include "GameKeeper.h"
#include "KeptGameTexts.h"
#include "PlainUser.h"
#include "SavedGame.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace cromadix;
using cromadix::test::Game;

namespace
{

// Everything the board shows, one control a line.
QString boardText(MemoryBoard &b)
{
    // Two letters, such as "v-" for a control that is visible but disabled.
    auto flags = [](BoardControl &c) {
        return QStringLiteral("%1%2").arg(c.visible() ? "v" : "-", c.enabled() ? "e" : "-");
    };
    // Reads the pegs in child order, so a peg that is in the wrong place changes the text as much
    // as one of the wrong colour.
    auto pegs = [](BoardControl &panel) {
        QString s;
        for (int i = 0; i < panel.childCount(); ++i)
            s += test::pegLetter(panel.child(i).colour());
        return s;
    };
    QStringList lines;
    for (int n = 1; n <= kRows; ++n) {
        QString keys;
        // Keys are looked up by tag, counted from 1, and not by their order among the children.
        for (int k = 1; k <= kCodeLength; ++k)
            keys += test::keyLetter(findByTag(b.keyRow(n), k)->colour());
        lines << QStringLiteral("row %1 %2 %3 keys %4 %5")
                     .arg(n)
                     .arg(flags(b.row(n)), pegs(b.row(n)), flags(b.keyRow(n)), keys);
    }
    lines << QStringLiteral("palette ") + pegs(b.Panel14())
          << QStringLiteral("secret ") + pegs(b.Panel15());
    // The captions carry the player's name and the time shown, so both are part of the comparison.
    // The three-argument arg() fills its places in one pass, which keeps a percent sign in a
    // caption from being taken for a place.
    for (auto [name, c] : {std::pair<const char *, BoardControl *>{"Label2", &b.Label2()},
                           {"Label3", &b.Label3()},
                           {"Edit1", &b.Edit1()},
                           {"Button1", &b.Button1()},
                           {"Button3", &b.Button3()},
                           {"Button4", &b.Button4()}})
        lines << QStringLiteral("%1 %2 \"%3\"").arg(QLatin1String(name), flags(*c), c->caption());
    return lines.join(QLatin1Char('\n'));
}

// A game of 1234 two rows in, two pegs placed in the third, 83.4 s on the clock.
struct HalfPlayed : Game {
    HalfPlayed()
    {
        board.Edit1().setCaption(QStringLiteral("Ana"));
        play("5678");
        play("4312");
        // The tests expect 83'400 ms in the snapshot, 1000 more than is advanced here, so a change
        // to the calls in this constructor can shift their numbers too.
        clock.advanceMs(82'400);
        // The tick comes after the advance so that the time label has caught up with the clock
        // before boards are compared.
        game.Timer1Timer();
        // The target comes first and the dragged peg second. After both drops the row in play is 0
        // 6 0 1 and the palette 0 2 3 4 5 0 7 8, where 0 is an empty place; the damaged files
        // further down are built against these values.
        game.Shape5DragDrop(board.hole(3, 2), board.palettePeg(6));
        game.Shape5DragDrop(board.hole(3, 4), board.palettePeg(1));
    }
};

// The starting point for the altered files. It goes through encodeGame, so each case differs from
// a real file only in the field it changes.
QJsonObject halfPlayedJson()
{
    HalfPlayed g;
    return QJsonDocument::fromJson(encodeGame(g.game.snapshot())).object();
}

QByteArray bytesOf(const QJsonObject &o)
{
    return QJsonDocument(o).toJson();
}

// |o| with |key| set to |value|, or removed when |value| is undefined.
QJsonObject with(QJsonObject o, const char *key, const QJsonValue &value)
{
    if (value.isUndefined())
        o.remove(QLatin1String(key));
    else
        o.insert(QLatin1String(key), value);
    return o;
}

QJsonArray numbers(std::initializer_list<int> list)
{
    QJsonArray a;
    for (int n : list)
        a.append(n);
    return a;
}

// A checked row as the file holds it. The score is given apart from the pegs, so a case can write
// one that the pegs did not earn.
QJsonObject row(std::initializer_list<int> pegs, int green, int black)
{
    QJsonObject r;
    r.insert(QLatin1String("pegs"), numbers(pegs));
    r.insert(QLatin1String("green"), green);
    r.insert(QLatin1String("black"), black);
    return r;
}

// The folder of a case run on a disk that fills up: a small tmpfs mounted for it alone.
constexpr const char *kSmallDisk = "CROMADIX_TEST_SMALL_DISK";

// Runs the test function in progress, at its current data row, again in a mount namespace of
// its own with a tmpfs of 16 KiB, named by kSmallDisk. Needs root and util-linux's unshare;
// skipped without them.
void runThisCaseOnASmallDisk()
{
    // QSKIP and QVERIFY return only from the function they stand in. Callers therefore return
    // straight after calling this one, or the case would go on in the wrong folder.
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        QSKIP("a small disk of its own needs root and unshare");
    // Only the child's namespace sees the tmpfs mounted here. In this process the folder stays
    // empty and is removed as usual.
    QTemporaryDir mountPoint;
    // Qt Test takes "function:row" on its command line, so the child runs this row alone, for
    // example the one tagged "a full disk". The tag is null for a test without data.
    QString testCase = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *row = QTest::currentDataTag(); row && *row)
        testCase += QLatin1Char(':') + QString::fromUtf8(row);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable tells the child where its disk is, and also that it is the child: the test
    // looks for it before coming here, which keeps the rerun from starting another one.
    environment.insert(QLatin1String(kSmallDisk), mountPoint.path());
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // The second "sh" becomes $0 of the script, followed by the mount point, this program and the
    // test case as $1 to $3. Passing them as arguments keeps spaces in a path or a row's tag
    // intact. The test starts only if the mount succeeded, and exec makes its exit code the one
    // seen below.
    run.start(QStringLiteral("unshare"),
              {QStringLiteral("--mount"), QStringLiteral("--propagation"),
               QStringLiteral("private"), QStringLiteral("--"), QStringLiteral("sh"),
               QStringLiteral("-c"),
               QStringLiteral("mount -t tmpfs -o size=16k tmpfs \"$1\" && exec \"$2\" \"$3\""),
               QStringLiteral("sh"), mountPoint.path(), QCoreApplication::applicationFilePath(),
               testCase});
    // This is false both when the program could not be started and when it ran for more than a
    // minute.
    QVERIFY2(run.waitForFinished(60'000), qPrintable(run.errorString()));
    const QString output = QString::fromLocal8Bit(run.readAll());
    // Qt Test exits with the number of failed tests, so zero means the case passed. On failure the
    // child's output, with its error channel merged in, becomes the message here.
    QVERIFY2(
        run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
        qPrintable(QStringLiteral("on a small disk, %1 did not pass:\n%2").arg(testCase, output)));
}

} // namespace

// The tests climb three levels: a snapshot taken from one Game and restored into another, the same
// snapshot as bytes through encodeGame and decodeGame, and those bytes in a folder looked after by
// a GameKeeper. Each keeper test has a temporary folder of its own, so no test depends on what
// another left behind.
class SavedGameTest : public QObject
{
    Q_OBJECT
private slots:
    void aRestoredGameShowsTheBoardAsItWas();
    void aRestoredGameGoesOnAsTheFirstWouldHave();
    void theFileHoldsTheWholeGame();
    void aDaysChallengeIsKeptAsOne();
    void aPausedGameKeepsItsClockStill();
    void onlyGamesThatCouldHaveBeenPlayedAreRead_data();
    void onlyGamesThatCouldHaveBeenPlayedAreRead();
    void whatCannotBeTrustedIsSetAsideWithItsMessage_data();
    void whatCannotBeTrustedIsSetAsideWithItsMessage();
    void aGameIsWrittenAndRemoved();
    void aSecondKeeperNeverTouchesTheFirstsGame();
    void aGameTheRecordCountedIsRemovedNotResumed();
    void aFailedSaveNeverLeavesAnOlderStateToResume_data();
    void aFailedSaveNeverLeavesAnOlderStateToResume();
    void aLockThatCannotBeTakenIsToldWithItsReason_data();
    void aLockThatCannotBeTakenIsToldWithItsReason();
};

void SavedGameTest::aRestoredGameShowsTheBoardAsItWas()
{
    HalfPlayed first;
    const GameSnapshot s = first.game.snapshot();
    // Only checked rows are counted here; the two pegs in the third row belong to the row in play.
    QCOMPARE(s.rows.size(), std::size_t(2));
    QCOMPARE(s.elapsedMs, 83'400);
    QVERIFY(s.clockRunning);
    QVERIFY(plausible(s));

    Game next({"8765"}); // a new run draws another code, which the restore replaces
    // The second game's clock is far from the first's, so the comparison holds only if the time is
    // restored as a length and not as a moment on the first clock.
    next.clock.advanceMs(5'000'000);
    next.game.restore(s);
    QCOMPARE(boardText(next.board), boardText(first.board));
    QVERIFY(next.clock.running());
    // A restored game must give back the very snapshot it came from, or repeated saving and
    // loading would drift.
    QCOMPARE(next.game.snapshot(), s);
    // Two rows are checked, so the third is the one in play.
    QCOMPARE(next.game.tirada, 3);
    QVERIFY(next.game.inPlay());
}

void SavedGameTest::aRestoredGameGoesOnAsTheFirstWouldHave()
{
    HalfPlayed first;
    Game next({"8765"});
    next.clock.set(first.clock.Now()); // the win is dated the same
    next.game.restore(first.game.snapshot());
    // Both games get the same moves in step. The cast gives the two pointers one type, which the
    // braced list needs.
    for (Game *g : {static_cast<Game *>(&first), &next}) {
        g->clock.advanceMs(2'000);
        g->game.Timer1Timer();
        // 83'400 + 2'000 = 85'400 ms, shown as whole seconds: 1 minute 25.
        QCOMPARE(g->board.Label3().caption(), QStringLiteral("0:01:25"));
        // Here the palette is the target: pegs 6 and 1 go back home, which empties the row and
        // frees the 1 that the winning row needs.
        g->game.Shape49DragDrop(g->board.palettePeg(6), g->board.hole(3, 2));
        g->game.Shape49DragDrop(g->board.palettePeg(1), g->board.hole(3, 4));
        g->play("1234");
    }
    QVERIFY(next.game.fin);
    QCOMPARE(boardText(next.board), boardText(first.board));
    // The boards alone would not show a difference in what the player was told at the end.
    QCOMPARE(next.board.messages, first.board.messages);
}

void SavedGameTest::theFileHoldsTheWholeGame()
{
    HalfPlayed g;
    // Taken before the snapshot, so that the hint is part of what must survive the file.
    QVERIFY(g.game.giveHint());
    GameSnapshot s = g.game.snapshot();
    // Quotes and a newline need escaping in JSON, and the die lies outside the 16-bit range, so it
    // takes two QChars. A name that is cut or escaped wrongly on the way would not compare equal.
    s.name = QStringLiteral("Zoë \"la\" 🎲\n");
    const DecodedGame back = decodeGame(encodeGame(s));
    QCOMPARE(back.state, SavedGameState::Good);
    QCOMPARE(back.game, s);
    QVERIFY(back.game.hintUsed);

    // Nothing checked and the row in play empty: nothing worth keeping.
    Game fresh;
    QVERIFY(fresh.game.snapshot().fresh());
    // One peg in the first row is enough to make the game worth keeping, even with no row checked
    // and so no clock started.
    fresh.game.Shape5DragDrop(fresh.board.hole(1, 1), fresh.board.palettePeg(3));
    QVERIFY(!fresh.game.snapshot().fresh());
    QCOMPARE(decodeGame(encodeGame(fresh.game.snapshot())).game, fresh.game.snapshot());
}

// The day's challenge goes on as that day's, past midnight and across runs; its number comes
// back only with its own code, and only from a file that knows challenges.
void SavedGameTest::aDaysChallengeIsKeptAsOne()
{
    Game g;
    // Thirty seconds before midnight on day 365 of the year, so that the next row falls on another
    // date.
    g.clock.set(EncodeDateTime(2026, 12, 31, 23, 59, 30));
    QCOMPARE(g.game.startChallenge(), 365);
    QCOMPARE(g.game.combinacion, test::code("3715"));
    g.play("1234");
    // The number must stay 365 from here on, although the date is now that of the next day.
    g.clock.set(EncodeDateTime(2027, 1, 1, 0, 0, 10));
    g.play("5678");
    const GameSnapshot s = g.game.snapshot();
    QCOMPARE(s.challenge, 365);
    const QByteArray bytes = encodeGame(s);
    QCOMPARE(decodeGame(bytes).game, s);

    Game next;
    next.game.restore(decodeGame(bytes).game);
    QCOMPARE(next.game.challenge(), 365);
    // The winning row is the challenge's code, so this also shows that the restore replaced the
    // code the new game had drawn.
    next.play("3715");
    QVERIFY(next.game.fin);

    const QJsonObject json = QJsonDocument::fromJson(bytes).object();
    // 366 would do as a number, but the secret in the file is not the code that goes with it.
    QCOMPARE(decodeGame(bytesOf(with(json, "challenge", 366))).state, SavedGameState::Damaged);
    // The game itself reports 0 when it has no challenge, as the end of this test shows, yet a
    // file that spells out a 0 is refused.
    QCOMPARE(decodeGame(bytesOf(with(json, "challenge", 0))).state, SavedGameState::Damaged);
    // The same fields under version 2 are refused, since a challenge has no place in a file of
    // that version.
    QCOMPARE(decodeGame(bytesOf(with(json, "version", 2))).state, SavedGameState::Damaged);
    // A new game after it is an ordinary one again.
    next.game.Button2Click();
    QCOMPARE(next.game.challenge(), 0);
}

// A pause buys no time: the clock stands still through it, in this run and the next, and no
// move is taken until the game resumes.
void SavedGameTest::aPausedGameKeepsItsClockStill()
{
    Game g;
    g.play("5678");
    g.clock.advanceMs(5000);
    QVERIFY(g.game.pause());
    // The second call changes nothing and says so by returning false.
    QVERIFY(!g.game.pause());
    g.clock.advanceMs(60'000);
    const GameSnapshot s = g.game.snapshot();
    // clockRunning stays true through a pause: it says that the game's clock has been started,
    // while paused says that it stands still. A file with a checked row and a clock not running
    // would be refused as damaged.
    QVERIFY(s.paused && s.clockRunning);
    QCOMPARE(s.elapsedMs, 5000);
    // The drag is already turned down while the peg hovers over the hole, before any drop.
    QVERIFY(!g.game.Shape5DragOve(g.board.hole(2, 1), g.board.palettePeg(1)));
    QVERIFY(!g.game.giveHint());
    const DecodedGame back = decodeGame(encodeGame(s));
    QCOMPARE(back.game, s);
    // As with a challenge, a pause in a file of version 2 makes it damaged.
    QCOMPARE(
        decodeGame(bytesOf(with(QJsonDocument::fromJson(encodeGame(s)).object(), "version", 2)))
            .state,
        SavedGameState::Damaged);

    Game next;
    next.game.restore(back.game);
    QVERIFY(next.game.paused());
    // The board's own clock is not started by the restore, unlike after restoring a game that was
    // not paused.
    QVERIFY(!next.clock.running());
    next.clock.advanceMs(30'000);
    // The 30 s that pass in the second run are not counted either.
    QCOMPARE(next.game.snapshot().elapsedMs, 5000);
    QVERIFY(next.game.resume());
    QVERIFY(next.clock.running());
    next.clock.advanceMs(2000);
    const GameSnapshot resumed = next.game.snapshot();
    QVERIFY(!resumed.paused);
    // 5000 ms from before the pause and 2000 from after the resume; the 90 s between them are left
    // out.
    QCOMPARE(resumed.elapsedMs, 7000);
    next.play("1234");
    QVERIFY(next.game.fin);
}

void SavedGameTest::onlyGamesThatCouldHaveBeenPlayedAreRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SavedGameState>("state");
    const QJsonObject good = halfPlayedJson();
    const auto damaged = SavedGameState::Damaged;
    const QByteArray whole = bytesOf(good);
    // The unaltered file must be read as good, or the refusals below would prove nothing about the
    // field each one changes.
    QTest::newRow("as written") << whole << SavedGameState::Good;
    QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n") << damaged;
    QTest::newRow("empty") << QByteArray() << damaged;
    QTest::newRow("cut short") << whole.left(whole.size() / 2) << damaged;
    QTest::newRow("another format")
        << bytesOf(with(good, "format", QStringLiteral("cromadix-record"))) << damaged;
    // One version past the current one gets a state of its own, so the player can be told that the
    // file is newer instead of broken.
    QTest::newRow("a later version")
        << bytesOf(with(good, "version", kSavedGameVersion + 1)) << SavedGameState::Newer;
    // Undefined makes with() remove the key. Version and identity must agree: version 1 is good
    // without an id and, in the next row, damaged with one.
    QTest::newRow("version 1, before games had an identity")
        << bytesOf(with(with(good, "version", 1), "id", QJsonValue::Undefined))
        << SavedGameState::Good;
    QTest::newRow("an identity in a file of version 1")
        << bytesOf(with(good, "version", 1)) << damaged;
    QTest::newRow("an identity not of ours")
        << bytesOf(with(good, "id", QStringLiteral("../../etc"))) << damaged;
    QTest::newRow("an identity that is no text") << bytesOf(with(good, "id", 7)) << damaged;
    QTest::newRow("marked stale") << encodeStaleMark() << SavedGameState::Stale;
    // The first value past the limit; the row for the last second takes the limit itself, so
    // together they pin the boundary. The cast is there because JSON numbers are held as doubles.
    QTest::newRow("a clock of a day")
        << bytesOf(with(good, "clock",
                        QJsonObject{{"elapsedMs", double(kMaxClockMs + 1)}, {"running", true}}))
        << damaged;
    // This is 2^53 - 1, the end of the range in which a double holds every whole number exactly,
    // so the value arrives unchanged and must be refused for its size.
    QTest::newRow("a clock of 285,000 years")
        << bytesOf(with(good, "clock",
                        QJsonObject{{"elapsedMs", 9007199254740991.0}, {"running", true}}))
        << damaged;
    QTest::newRow("the last second a clock shows")
        << bytesOf(with(good, "clock",
                        QJsonObject{{"elapsedMs", double(kMaxClockMs)}, {"running", true}}))
        << SavedGameState::Good;
    QTest::newRow("version zero") << bytesOf(with(good, "version", 0)) << damaged;
    QTest::newRow("a colour twice in the secret")
        << bytesOf(with(good, "secret", numbers({1, 2, 3, 1}))) << damaged;
    // The palette's colours are numbered 1 to 8, so 9 is the first number past them.
    QTest::newRow("a colour not in the palette")
        << bytesOf(with(good, "secret", numbers({1, 2, 3, 9}))) << damaged;
    // 0 marks an empty place. It is accepted in the row in play and in the palette, but a secret
    // has no gaps.
    QTest::newRow("an empty peg in the secret")
        << bytesOf(with(good, "secret", numbers({1, 2, 3, 0}))) << damaged;
    // 5678 shares no colour with 1234 and so earns 0 and 0; the file claims one black key.
    QTest::newRow("a score its row did not get")
        << bytesOf(with(good, "rows", QJsonArray{row({5, 6, 7, 8}, 0, 1)})) << damaged;
    QTest::newRow("a winning row") // the game would have ended there
        << bytesOf(with(good, "rows", QJsonArray{row({1, 2, 3, 4}, 4, 0)})) << damaged;
    // The scores in these rows are right, so only their number is wrong: with every row used up
    // the game would have ended.
    QJsonArray twelve;
    for (int n = 0; n < kRows; ++n)
        twelve.append(row({5, 6, 7, 8}, 0, 0));
    QTest::newRow("twelve rows and still in play")
        << bytesOf(with(good, "rows", twelve)) << damaged;
    // The palette holds all eight colours although 6 and 1 are also in the row in play.
    QTest::newRow("a colour both placed and in the palette")
        << bytesOf(with(good, "palette", numbers({1, 2, 3, 4, 5, 6, 7, 8}))) << damaged;
    // Colours 1 and 6 are in the row in play, but 8 is neither there nor in the palette.
    QTest::newRow("a colour lost")
        << bytesOf(with(good, "palette", numbers({0, 2, 3, 4, 5, 0, 7, 0}))) << damaged;
    QTest::newRow("a colour twice in the row in play")
        << bytesOf(with(good, "rowInPlay", numbers({0, 6, 0, 6}))) << damaged;
    // The colours agree with the palette; only the fifth place is too many.
    QTest::newRow("a row of five")
        << bytesOf(with(good, "rowInPlay", numbers({0, 6, 0, 1, 0}))) << damaged;
    // The first checked row starts the clock, so with two rows checked it cannot be stopped.
    QTest::newRow("the clock stopped after a check")
        << bytesOf(with(good, "clock", QJsonObject{{"elapsedMs", 0}, {"running", false}}))
        << damaged;
    QTest::newRow("a negative clock")
        << bytesOf(with(good, "clock", QJsonObject{{"elapsedMs", -5}, {"running", true}}))
        << damaged;
    QTest::newRow("a name that is not text") << bytesOf(with(good, "name", 42)) << damaged;
    QTest::newRow("no name") << bytesOf(with(good, "name", QJsonValue::Undefined)) << damaged;
    QTest::newRow("no rows") << bytesOf(with(good, "rows", QJsonValue::Undefined)) << damaged;
    // 1.5 must not be rounded or cut to a colour that would then pass.
    QTest::newRow("a fraction of a colour")
        << bytesOf(with(good, "secret", QJsonArray{1.5, 2, 3, 4})) << damaged;
    // 1e300 fits no integer type, and C++ leaves converting such a double undefined, so it has to
    // be refused while it is still a number.
    QTest::newRow("a date past the calendar") << bytesOf(with(good, "started", 1e300)) << damaged;
}

void SavedGameTest::onlyGamesThatCouldHaveBeenPlayedAreRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SavedGameState, state);
    QCOMPARE(decodeGame(bytes).state, state);
}

void SavedGameTest::whatCannotBeTrustedIsSetAsideWithItsMessage_data()
{
    // "what" chooses how the file is made, "problem" is the text the player should see, and "kind"
    // is the word expected in the name of the file set aside.
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("kind");
    QTest::newRow("damaged") << "damaged" << texts::gameDamaged() << "corrupt";
    QTest::newRow("truncated") << "truncated" << texts::gameDamaged() << "corrupt";
    QTest::newRow("inconsistent") << "inconsistent" << texts::gameDamaged() << "corrupt";
    QTest::newRow("huge") << "huge" << texts::gameDamaged() << "corrupt";
    QTest::newRow("newer") << "newer" << texts::gameNewer() << "newer";
    QTest::newRow("a link to a good game elsewhere")
        << "symlink" << texts::gameNotAFile() << "notafile";
    QTest::newRow("a pipe") << "fifo" << texts::gameNotAFile() << "notafile";
    QTest::newRow("a folder") << "folder" << texts::gameNotAFile() << "notafile";
}

void SavedGameTest::whatCannotBeTrustedIsSetAsideWithItsMessage()
{
    QFETCH(QString, what);
    QFETCH(QString, problem);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.json"));
    const QString outside = dir.filePath(QStringLiteral("elsewhere.json"));
    const QByteArray good = bytesOf(halfPlayedJson());
    // QVERIFY returns only from this lambda; a failed write is still recorded as a failure of the
    // test.
    const auto write = [](const QString &file, const QByteArray &bytes) {
        QVERIFY(test::writeFile(file, bytes));
    };
    if (what == QLatin1String("damaged"))
        write(path, "{\"format\": \"cromadix-game\", \"version\": 1, \"secret\": [1, 2");
    else if (what == QLatin1String("truncated"))
        write(path, good.left(good.size() - 3));
    else if (what == QLatin1String("inconsistent"))
        write(path, bytesOf(with(halfPlayedJson(), "secret", numbers({4, 4, 4, 4}))));
    else if (what == QLatin1String("huge"))
        write(path, QByteArray(1024 * 1024, ' '));
    else if (what == QLatin1String("newer"))
        write(path, bytesOf(with(halfPlayedJson(), "version", 7)));
    else if (what == QLatin1String("symlink")) {
        // The target is a good game, so the refusal can only come from the link itself and not
        // from what it leads to.
        write(outside, good);
        QVERIFY(QFile::link(outside, path));
    } else if (what == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (what == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("game.json")));

    GameKeeper keeper(dir.path());
    const GameKeeper::Loaded loaded = keeper.load(); // a pipe would hang here if opened
    QVERIFY(!loaded.game);
    // QDir::System is needed to list a pipe, which is neither a plain file nor a folder. The name
    // ends in a part this test does not know, hence the pattern.
    const QStringList aside =
        QDir(dir.path())
            .entryList({QStringLiteral("game.json.") + kind + QStringLiteral("-*")},
                       QDir::AllEntries | QDir::System | QDir::Hidden);
    QCOMPARE(aside.size(), 1);
    QVERIFY(loaded.message);
    // The message must name the file that was really found, so the player can get at it.
    QCOMPARE(*loaded.message,
             texts::gameKeptAside(problem, QDir::toNativeSeparators(dir.filePath(aside[0]))));
    // exists() follows links and is false for one that leads nowhere, so the link is asked about
    // separately.
    QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
    // Setting the link aside must move the link and leave its target as it was.
    if (what == QLatin1String("symlink"))
        QCOMPARE(test::readAll(outside), good);

    // The new game is kept in a plain file of its own.
    HalfPlayed g;
    // keep() returns a message only when there is something to tell; an empty result means nothing
    // went wrong so far. The file can be relied on only after flush().
    QVERIFY(!keeper.keep(g.game.snapshot()));
    keeper.flush();
    QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    QCOMPARE(decodeGame(test::readAll(path)).game, g.game.snapshot());
    // Had the new game been written through the old link, this file would have changed.
    if (what == QLatin1String("symlink"))
        QCOMPARE(test::readAll(outside), good);
}

void SavedGameTest::aGameIsWrittenAndRemoved()
{
    QTemporaryDir dir;
    // Two levels that do not exist yet, so the first save has to make the whole path.
    const QString folder = dir.filePath(QStringLiteral("data/Cromadix"));
    const QString path = QDir(folder).filePath(QStringLiteral("game.json"));
    HalfPlayed g;
    {
        // The braces end the first keeper's life before the second starts, since a second one in
        // the same folder at the same time is refused.
        GameKeeper keeper(folder);
        QVERIFY(!keeper.load().game);
        QVERIFY(!QFileInfo::exists(folder)); // nothing touched until a game needs keeping
        // No game to keep means there is nothing to remove either, so not even the folder is made.
        QVERIFY(!keeper.keep(std::nullopt));
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!keeper.keep(g.game.snapshot()));
        keeper.flush();
        QVERIFY(keeper.keeping());
        QCOMPARE(decodeGame(test::readAll(path)).game, g.game.snapshot());
    }
    {
        GameKeeper keeper(folder);
        QCOMPARE(keeper.load().game, std::optional<GameSnapshot>(g.game.snapshot()));
        // An empty value asks for the file's removal. No flush follows, so this relies on the
        // keeper's destructor to carry it out.
        QVERIFY(!keeper.keep(std::nullopt)); // the game ended
    }                                        // what is pending is done before the keeper goes
    QVERIFY(!QFileInfo::exists(path));
    // The lock file stays behind, and it is the only thing that does: no temporary file is left
    // from the saves.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("game.json.lock")});
}

void SavedGameTest::aSecondKeeperNeverTouchesTheFirstsGame()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.json"));
    HalfPlayed g;
    GameKeeper first(dir.path());
    QVERIFY(!first.load().game);
    // This first save takes the lock that shuts out the second keeper below.
    QVERIFY(!first.keep(g.game.snapshot()));
    first.flush();
    const QByteArray kept = test::readAll(path);

    GameKeeper second(dir.path());
    const GameKeeper::Loaded loaded = second.load();
    QVERIFY(!loaded.game);
    QCOMPARE(loaded.message, std::optional<QString>(texts::gameKeptByAnotherCopy()));
    Game other({"8765"});
    other.play("1234");
    QVERIFY(!second.keep(other.game.snapshot())); // told once already
    // Asking for removal must not reach the first keeper's file either.
    QVERIFY(!second.keep(std::nullopt));
    second.flush();
    QVERIFY(!second.keeping());
    // Compared byte by byte: a rewrite with other contents, a removal or a stale mark would all
    // show here.
    QCOMPARE(test::readAll(path), kept);
}

void SavedGameTest::aGameTheRecordCountedIsRemovedNotResumed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.json"));
    HalfPlayed g;
    const GameSnapshot s = g.game.snapshot();
    QVERIFY(isGameId(s.id));
    {
        GameKeeper keeper(dir.path());
        QVERIFY(!keeper.keep(s));
    }
    // Builds the question that load() puts to the record: has the game with this identity been
    // counted? Only the given id gets a yes.
    const auto countedOnly = [](const QString &id) {
        return [id](const QString &gameId) { return gameId == id; };
    };
    {
        GameKeeper keeper(dir.path()); // the record counted another game: this one goes on
        QCOMPARE(keeper.load(countedOnly(newGameId())).game, std::optional<GameSnapshot>(s));
    }
    {
        GameKeeper keeper(dir.path()); // counted, then killed before its file went
        const GameKeeper::Loaded loaded = keeper.load(countedOnly(s.id));
        QVERIFY(!loaded.game);
        // The result already stands in the record, so the player is told nothing.
        QVERIFY(!loaded.message);
        QVERIFY(!QFileInfo::exists(path));
    }

    // A game kept by version 1 has no identity: it goes on, and takes one from then on.
    QVERIFY(test::writeFile(
        path, bytesOf(with(with(halfPlayedJson(), "version", 1), "id", QJsonValue::Undefined))));
    GameKeeper keeper(dir.path());
    // This record says yes to every identity, and still the game is loaded, because a game without
    // one cannot be matched to the record.
    const GameKeeper::Loaded loaded = keeper.load([](const QString &) { return true; });
    QVERIFY(loaded.game);
    QVERIFY(loaded.game->id.isEmpty());
    Game next({"8765"});
    next.game.restore(*loaded.game);
    // restore() gives the game a new identity, and asking again below must return the same one, or
    // the record could not recognise the game later.
    QVERIFY(isGameId(next.game.snapshot().id));
    QCOMPARE(next.game.gameId(), next.game.snapshot().id);
}

// The older state written before a save failed must not come back as the game the player left:
// it is removed, or where it cannot be, marked stale in place; only where it can be neither does
// it come back, as the message says.
void SavedGameTest::aFailedSaveNeverLeavesAnOlderStateToResume_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("olderComesBack");
    // A folder in the place of the temporary file stops the save, but game.json can still be
    // removed.
    QTest::newRow("game.json.new is a folder") << "newfolder" << false;
    QTest::newRow("a full disk") << "fulldisk" << false;
    // Removing a file needs write permission on its folder, so that fails here, while the file
    // itself can still be overwritten with the stale mark. The last row takes that away too.
    QTest::newRow("a read-only folder") << "readonly" << false;
    QTest::newRow("a read-only folder and file") << "readonlyfile" << true;
}

void SavedGameTest::aFailedSaveNeverLeavesAnOlderStateToResume()
{
    QFETCH(QString, fault);
    QFETCH(bool, olderComesBack);
    const bool fullDisk = fault == QLatin1String("fulldisk");
    // Where permission bits stop no one, as for root, a read-only folder would cause no failure,
    // so the case runs again as a plain user.
    if ((fault == QLatin1String("readonly") || fault == QLatin1String("readonlyfile")) &&
        test::permissionBitsStopNoOne())
        return test::runThisCaseAsPlainUser();
    // If the variable is set, this is already the rerun and the test goes on with the small disk.
    if (fullDisk && !qEnvironmentVariableIsSet(kSmallDisk))
        return runThisCaseOnASmallDisk();
    QTemporaryDir temporary;
    const QString folder =
        fullDisk ? qEnvironmentVariable(kSmallDisk) : temporary.path(); // a tmpfs of 16 KiB
    QDir dir(folder);
    const QString path = dir.filePath(QStringLiteral("game.json"));
    HalfPlayed g;
    const GameSnapshot older = g.game.snapshot();
    {
        GameKeeper keeper(dir.path());
        QVERIFY(!keeper.keep(older));
        // The older state must be on the disk before the fault is set up, or there would be
        // nothing that could wrongly come back.
        keeper.flush();
        QVERIFY(keeper.keeping());
        if (fault == QLatin1String("newfolder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("game.json.new")));
        if (fault == QLatin1String("readonlyfile"))
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        // Matches both read-only cases; reading and entering the folder stay possible.
        if (fault.startsWith(QLatin1String("readonly")))
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        if (fullDisk) {
            QFile filler(dir.filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(1024, 'x');
            // Writes 1 KiB at a time until the disk takes no more. The flush matters because QFile
            // buffers its writes, so a full disk may show only there.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        // The spy is set up before the save, since it records only signals sent after it exists.
        QSignalSpy failed(&keeper, &GameKeeper::failed);
        // Taking peg 6 back makes the new state differ from the older one, so the final comparison
        // can tell them apart.
        g.game.Shape49DragDrop(g.board.palettePeg(6), g.board.hole(3, 2));
        // The failure does not come back from keep(); it is reported by the signal.
        QVERIFY(!keeper.keep(g.game.snapshot()));
        keeper.flush();
        // QTRY_COMPARE keeps the event loop running while it waits, so a signal that arrives
        // through the loop is caught too.
        QTRY_COMPARE(failed.size(), 1);
        const QString message = failed[0][0].toString();
        const QString folder = QDir::toNativeSeparators(dir.path());
        // The reason comes from the system and varies, so "@" stands in its place and only the
        // text before it is compared.
        QVERIFY2(
            message.startsWith((olderComesBack ? texts::gameKeptOlder(folder, QStringLiteral("@"))
                                               : texts::gameNotKept(folder, QStringLiteral("@")))
                                   .section(QLatin1Char('@'), 0, 0)),
            qPrintable(message));
        // Closing now counts the game as left exactly when it cannot come back.
        QCOMPARE(keeper.keeping(), olderComesBack);
    }
    GameKeeper keeper(dir.path());
    const GameKeeper::Loaded loaded = keeper.load();
    QVERIFY(!loaded.message); // told when it failed
    if (olderComesBack)
        QCOMPARE(loaded.game, std::optional<GameSnapshot>(older));
    else
        QVERIFY(!loaded.game);
    // Write permission is given back so that the temporary folder and its contents can be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void SavedGameTest::aLockThatCannotBeTakenIsToldWithItsReason_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("gameLeft"); // a game of the last run stands there
    // Each kind of fault comes twice, for example as "a pipe" and "a pipe, a game left". addRow
    // formats its tag like printf, which newRow does not.
    for (const bool left : {false, true}) {
        const char *after = left ? ", a game left" : "";
        QTest::addRow("a folder%s", after) << "folder" << left;
        QTest::addRow("a pipe%s", after) << "fifo" << left;
        QTest::addRow("a link%s", after) << "symlink" << left;
        QTest::addRow("a read-only folder without one%s", after) << "readonly" << left;
    }
}

void SavedGameTest::aLockThatCannotBeTakenIsToldWithItsReason()
{
    QFETCH(QString, lock);
    QFETCH(bool, gameLeft);
    if (lock == QLatin1String("readonly") && test::permissionBitsStopNoOne())
        return test::runThisCaseAsPlainUser();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.json"));
    const QString lockPath = path + QStringLiteral(".lock");
    HalfPlayed g;
    if (gameLeft)
        QVERIFY(test::writeFile(path, encodeGame(g.game.snapshot())));
    // This reason fits the folder, the pipe and the link; the read-only case replaces it below.
    // The game file is written before that, while the folder still takes files.
    QString reason = texts::lockNotAFile(QDir::toNativeSeparators(lockPath));
    if (lock == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("game.json.lock")));
    else if (lock == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
    else if (lock == QLatin1String("symlink"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), lockPath));
    else {
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        reason = texts::folderNotWritable();
    }
    const QString told = texts::gameLockFailed(QDir::toNativeSeparators(dir.path()), reason);

    GameKeeper keeper(dir.path());
    const GameKeeper::Loaded loaded = keeper.load();
    QVERIFY(!loaded.game);
    if (gameLeft) {
        // A game that stands there needs the lock as soon as it is loaded, so the message comes at
        // once and adds that the game was left alone. The first keep() then has nothing new to
        // say.
        QCOMPARE(loaded.message,
                 std::optional<QString>(told + QLatin1Char(' ') + texts::gameLeftAsItWas()));
        QVERIFY(!keeper.keep(g.game.snapshot())); // once
    } else {
        QVERIFY(!loaded.message); // nothing is taken until a game needs keeping
        // Without a game the lock is first needed here, so this call brings the message and the
        // next one stays silent.
        QCOMPARE(keeper.keep(g.game.snapshot()), std::optional<QString>(told));
        QVERIFY(!keeper.keep(g.game.snapshot()));
    }
    keeper.flush();
    QVERIFY(!keeper.keeping());
    if (gameLeft) // left as it was, for a run that can take the lock
        QCOMPARE(decodeGame(test::readAll(path)).game, g.game.snapshot());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A QCoreApplication is needed for the program's own path and for the event loop, but no display.
QTEST_GUILESS_MAIN(SavedGameTest)
#include "tst_saved_game.moc"
