// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game left half played by "Salir" comes back at the next start as it was, and goes on: the
// same board, pixel for pixel, the clock running on from where it stood, the name in the title,
// and, once won, the same photo and one win in the record.
#include "FileTree.h"
#include "GameId.h"
#include "GameKeeper.h"
#include "Guesses.h"
#include "KeptGameTexts.h"
#include "RecordStore.h"
#include "SavedGame.h"
#include "WindowFixture.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>

using namespace cromadix;
using namespace cromadix::test;

namespace
{

// The error boxes the window opens, read and closed as they come.
struct BoxWatch {
    BoxWatch()
    {
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->close();
            }
        });
        watch.start();
    }
    QStringList boxes;
    QTimer watch;
};

// A wrong row: the code's colours shifted by one place, so it scores four black keys.
QByteArray shifted(const QByteArray &code)
{
    return code.mid(1) + code.left(1);
}


// Two rows checked and two pegs in the third, 83.4 s on the clock, a name in the box.
void playHalf(Window &w, StillClocks &clocks)
{
    w.ui().Edit1->setText(QStringLiteral("Ana"));
    w.fillRow(missingColours(w.code()).constData());
    w.click(w.ui().Button1);
    clocks.advance(40'000);
    w.fillRow(shifted(w.code()).constData());
    w.click(w.ui().Button1);
    clocks.advance(43'400);
    w.dragPeg(w.palettePeg(w.code()[0] - '0'), w.hole(3, 1));
    w.dragPeg(w.palettePeg(w.code()[2] - '0'), w.hole(3, 3));
    QTest::mouseMove(w.form->windowHandle(), QPoint(2, 2)); // the pointer off every control
}

// The rest of the row, checked: the win.
void finish(Window &w)
{
    w.dragPeg(w.palettePeg(w.code()[1] - '0'), w.hole(3, 2));
    w.dragPeg(w.palettePeg(w.code()[3] - '0'), w.hole(3, 4));
    w.click(w.ui().Button1);
    QVERIFY(w.view().game().fin);
}

QImage picture(Window &w)
{
    QTest::mouseMove(w.form->windowHandle(), QPoint(2, 2));
    return w.form->grab().toImage();
}

QString gameFile(const Window &w)
{
    return QDir(w.recordFolder()).filePath(QStringLiteral("game.json"));
}

} // namespace

class ResumeTest : public QObject
{
    Q_OBJECT
private slots:
    void aGameClosedBySalirComesBackAsItWas();
    void aResumedGameWonCountsOneWinAndTakesTheSamePhoto();
    void endingAGameLeavesNothingToResume_data();
    void endingAGameLeavesNothingToResume();
    void aDamagedGameIsSetAsideWithOneBoxAndANewGameStarts();
    void aFailedSaveKeepsItsPromiseAndCountsOnce();
    void aGameCountedBeforeAKillIsNotPlayedAgain();
    void aGameKeptByVersion1GoesOnAndTakesAnIdentityAtOnce();
};

void ResumeTest::aGameClosedBySalirComesBackAsItWas()
{
    Window w;
    StillClocks clocks(w);
    playHalf(w, clocks);
    QCOMPARE(w.ui().Label3->text(), QStringLiteral("0:01:23"));
    const QImage before = picture(w);
    const QString title = w.form->windowTitle();
    const QByteArray code = w.code();

    w.click(w.ui().Button6); // "Salir"
    QVERIFY(QFileInfo::exists(gameFile(w)));
    clocks.ms += 3'600'000; // an hour later, another run: the steady count means nothing now
    w.restart();

    QCOMPARE(w.code(), code);
    QCOMPARE(w.form->windowTitle(), title);
    QCOMPARE(w.ui().Edit1->text(), QStringLiteral("Ana"));
    const QImage after = picture(w);
    QCOMPARE(after.size(), before.size());
    QVERIFY2(after == before, "the board is not drawn as it was left");

    // The clock goes on from 1:23.4.
    QVERIFY(w.ui().Timer1->isActive());
    clocks.advance(1'600);
    QCOMPARE(w.ui().Label3->text(), QStringLiteral("0:01:25"));
    QVERIFY(!w.ui().Button1->isEnabled());
    QVERIFY(w.messages.isEmpty());
}

void ResumeTest::aResumedGameWonCountsOneWinAndTakesTheSamePhoto()
{
    // The same game twice: played through in one window, and closed half-way in another.
    QImage photos[2];
    PlayerRecord records[2];
    for (const bool closed : {false, true}) {
        Window w;
        StillClocks clocks(w);
        playHalf(w, clocks);
        if (closed) {
            w.click(w.ui().Button6);
            w.restart();
        }
        clocks.advance(1'000);
        finish(w);
        QCOMPARE(w.messages.size(), 1);
        w.form->findChild<GameKeeper *>()->flush();
        QVERIFY(!QFileInfo::exists(gameFile(w)));
        w.click(w.ui().Button3);
        const QStringList shots = QDir(w.view().photosPath()).entryList({QStringLiteral("*.bmp")});
        QCOMPARE(shots.size(), 1);
        photos[closed] = QImage(QDir(w.view().photosPath()).filePath(shots[0]));
        QVERIFY(!photos[closed].isNull());
        RecordStore store(w.recordFolder());
        QVERIFY(!store.load());
        records[closed] = store.record();
        QCOMPARE(records[closed].counted, std::vector<QString>{w.view().game().gameId()});
        records[closed].counted.clear(); // two games, each of its own
    }
    QVERIFY2(photos[1] == photos[0], "the photo of the resumed game differs");
    QCOMPARE(records[1].won(), 1);
    QCOMPARE(records[1].abandoned, 0);
    QCOMPARE(records[1].winsAt(3), 1);
    QCOMPARE(records[1].winTimeTotalMs, 84'400);
    QCOMPARE(records[1], records[0]);
}

void ResumeTest::endingAGameLeavesNothingToResume_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("abandoned");
    QTest::newRow("Rendirse") << "giveUp" << 0;
    QTest::newRow("Reiniciar after two checks") << "restart" << 1;
    QTest::newRow("the loss") << "loss" << 0;
}

void ResumeTest::endingAGameLeavesNothingToResume()
{
    QFETCH(QString, ending);
    QFETCH(int, abandoned);
    Window w;
    StillClocks clocks(w);
    playHalf(w, clocks);
    QTRY_VERIFY(QFileInfo::exists(gameFile(w)));
    if (ending == QLatin1String("giveUp")) {
        test::choose(*w.form, "giveUpAction");
    } else if (ending == QLatin1String("restart")) {
        w.click(w.ui().Button2);
    } else {
        w.dragPeg(w.hole(3, 1), w.palettePeg(1));
        w.dragPeg(w.hole(3, 3), w.palettePeg(2));
        for (int n = 3; n <= kRows; ++n) {
            w.fillRow(missingColours(w.code()).constData());
            w.click(w.ui().Button1);
        }
        QCOMPARE(w.messages.size(), 1);
    }
    w.form->findChild<GameKeeper *>()->flush();
    QVERIFY(!QFileInfo::exists(gameFile(w)));

    w.click(w.ui().Button6);
    w.restart();
    QCOMPARE(w.view().game().tirada, 1);
    QVERIFY(w.view().game().snapshot().fresh());
    RecordStore store(w.recordFolder());
    QVERIFY(!store.load());
    QCOMPARE(store.record().played(), 1);
    QCOMPARE(store.record().abandoned, abandoned);
}

void ResumeTest::aDamagedGameIsSetAsideWithOneBoxAndANewGameStarts()
{
    QStringList boxes;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->close();
        }
    });
    watch.start();
    Window w([](const QDir &dir) {
        QVERIFY(dir.mkpath(QStringLiteral("record")));
        // A secret with a colour twice: no game could have it.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("record/game.json")),
                          R"({"format": "cromadix-game", "version": 1, "secret": [1, 1, 2, 3],
                              "rows": [], "rowInPlay": [1, 0, 0, 0],
                              "palette": [0, 2, 3, 4, 5, 6, 7, 8], "name": "", "hintUsed": false,
                              "clock": {"elapsedMs": 0, "running": false}, "started": 0})"));
    });
    QTRY_COMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(texts::gameDamaged()), qPrintable(boxes[0]));
    const QStringList aside =
        QDir(w.recordFolder()).entryList({QStringLiteral("game.json.corrupt-*")});
    QCOMPARE(aside.size(), 1);
    QVERIFY(boxes[0].contains(aside[0]));
    QVERIFY(!QFileInfo::exists(gameFile(w)));
    QCOMPARE(w.view().game().tirada, 1);
    QVERIFY(w.view().game().snapshot().fresh());
}

// A state that cannot be written (here game.json.new is a folder, so no new file can be made):
// the older state goes, the box says closing counts the game as left, and it does, once; the
// next start does not bring the older state back.
void ResumeTest::aFailedSaveKeepsItsPromiseAndCountsOnce()
{
    BoxWatch watch;
    Window w;
    StillClocks clocks(w);
    playHalf(w, clocks);
    auto *keeper = w.form->findChild<GameKeeper *>();
    keeper->flush();
    QVERIFY(QFileInfo::exists(gameFile(w)));
    QVERIFY(QDir(w.recordFolder()).mkdir(QStringLiteral("game.json.new")));
    w.dragPeg(w.palettePeg(w.code()[1] - '0'), w.hole(3, 2));
    keeper->flush();
    QTRY_COMPARE(watch.boxes.size(), 1);
    const QString promise =
        texts::gameNotKept(QDir::toNativeSeparators(w.recordFolder()), QStringLiteral("@"));
    QVERIFY2(watch.boxes[0].startsWith(promise.section(QLatin1Char('@'), 0, 0)) &&
                 watch.boxes[0].endsWith(promise.section(QLatin1Char('@'), 1)),
             qPrintable(watch.boxes[0]));
    QVERIFY(!QFileInfo::exists(gameFile(w)));

    w.click(w.ui().Button6); // "Salir"
    w.restart();
    QVERIFY(w.view().game().snapshot().fresh());
    RecordStore store(w.recordFolder());
    QVERIFY(!store.load());
    QCOMPARE(store.record().played(), 1);
    QCOMPARE(store.record().abandoned, 1);
    QCOMPARE(watch.boxes.size(), 1);
}

// A kill after the record counted a win and before its kept state went: the next start removes
// that state rather than playing the game again, and the win stays counted once.
void ResumeTest::aGameCountedBeforeAKillIsNotPlayedAgain()
{
    BoxWatch watch;
    Window w;
    StillClocks clocks(w);
    playHalf(w, clocks);
    auto *keeper = w.form->findChild<GameKeeper *>();
    keeper->flush();
    const QByteArray kept = readAll(gameFile(w));
    finish(w);
    keeper->flush();
    QVERIFY(!QFileInfo::exists(gameFile(w)));
    QVERIFY(writeFile(gameFile(w), kept)); // as the kill left it
    w.restart();
    QVERIFY(w.view().game().snapshot().fresh());
    QVERIFY(!QFileInfo::exists(gameFile(w)));
    RecordStore store(w.recordFolder());
    QVERIFY(!store.load());
    QCOMPARE(store.record().played(), 1);
    QCOMPARE(store.record().won(), 1);
    QVERIFY(watch.boxes.isEmpty());
}

void ResumeTest::aGameKeptByVersion1GoesOnAndTakesAnIdentityAtOnce()
{
    Window w;
    StillClocks clocks(w);
    playHalf(w, clocks);
    w.click(w.ui().Button6); // "Salir"
    QJsonObject old = QJsonDocument::fromJson(readAll(gameFile(w))).object();
    old.remove(QStringLiteral("id"));
    old.insert(QStringLiteral("version"), 1);
    QVERIFY(writeFile(gameFile(w), QJsonDocument(old).toJson()));
    w.restart();
    QCOMPARE(w.view().game().tirada, 3);
    w.form->findChild<GameKeeper *>()->flush();
    const DecodedGame kept = decodeGame(readAll(gameFile(w)));
    QCOMPARE(kept.state, SavedGameState::Good);
    QVERIFY(isGameId(kept.game.id));
    QCOMPARE(kept.game.id, w.view().game().gameId());
}

CROMADIX_WIDGET_TEST_MAIN(ResumeTest)
#include "tst_resume.moc"
