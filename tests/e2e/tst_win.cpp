// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A won game from start to end as a player plays it: a name, guesses that follow every key row
// seen so far, the revealed code and the result, the stopped clock, the photo of the board and
// the photos folder.
#include "Design.h"
#include "E2ETest.h"
#include "PhotoFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

class WinTest : public E2ETest
{
    Q_OBJECT

public:
    WinTest() : E2ETest(QStringLiteral("win")) {}

private slots:
    void solvedCodeWinsThenThePhotoAndTheFolder();
};

void WinTest::solvedCodeWinsThenThePhotoAndTheFolder()
{
    const QString name = QStringLiteral("Ana");
    E2E_REQUIRE(h.click(kNameBox.center() - QPoint(30, 0)) && h.type(name));
    QTRY_COMPARE_WITH_TIMEOUT(h.x().windowName(h.mainWindow()),
                              QStringLiteral("Cromadix   [%1]").arg(name), 10000);

    // Play every row with a code that fits all key rows read so far, until the code shows.
    const Code hidden{kEmpty, kEmpty, kEmpty, kEmpty};
    QList<Played> rows;
    Snapshot shot;
    QImage clockAtFirstCheck;
    QDateTime beforeWin, afterWin;
    Code guess{};
    int row = 0;
    do {
        QVERIFY2(++row <= kRows, "twelve rows were not enough for a player who follows the keys");
        if (row > 1) {
            QCOMPARE(expectWellOrderedKeys(shot, row - 1), QString());
            rows.append({guess, scoreShown(shot, row - 1)});
        }
        const std::optional<Code> next = firstConsistent(rows);
        QVERIFY2(next, "the key rows shown contradict each other");
        guess = *next;
        E2E_REQUIRE(h.fillRow(row, guess));
        beforeWin = QDateTime::currentDateTime();
        E2E_REQUIRE(h.checkRow(row, &shot));
        afterWin = QDateTime::currentDateTime();
        if (row == 1)
            clockAtFirstCheck = shot.clientArea(kClock);
    } while (shot.secret() == hidden);
    if (row > 1)
        QVERIFY2(shot.clientArea(kClock) != clockAtFirstCheck, "the clock did not run during play");

    // The box comes first and may cover the board; the buttons of a win wait behind it.
    const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
    E2E_REQUIRE(box);
    QCOMPARE(h.x().windowName(box), QStringLiteral("Cromadix"));
    // A dialog of the main window, not of the program as a whole.
    QCOMPARE(h.x().transientFor(box), h.mainWindow());
    const QImage boxPicture = h.waitUntilDrawn(QStringLiteral("win box drawn"), box);
    E2E_REQUIRE(!boxPicture.isNull());
    E2E_REQUIRE(h.closeWithReturn(QStringLiteral("win box closed"), box));

    E2E_REQUIRE(h.waitForWonBoard(&shot));
    QCOMPARE(shot.keys(row), QStringLiteral("GGGG"));
    rows.append({guess, scoreShown(shot, row)});
    const Code code = guess;
    QCOMPARE(describe(shot.secret()), describe(code));
    for (int r = 1; r <= rows.size(); ++r) {
        const Played &p = rows[r - 1];
        QCOMPARE(describe(shot.row(r)), describe(p.guess));
        QVERIFY2(scoreShown(shot, r) == scoreOf(code, p.guess),
                 qPrintable(QStringLiteral("row %1 (%2) shows %3, but against %4 it scores %5")
                                .arg(r)
                                .arg(describe(p.guess), describe(scoreShown(shot, r)),
                                     describe(code), describe(scoreOf(code, p.guess)))));
    }
    QVERIFY2(shot.count(kResult, kGreen) >= 20, "no green result text");
    QCOMPARE(shot.count(kResult, kRed), 0);
    QVERIFY2(!shot.plain(kFolderButton), "\"Abrir carpeta de fotos\" not shown after the win");
    QCOMPARE(expectCheckButton(shot, false), QString());
    QVERIFY2(!shot.plain(kClock), "the clock shows no time");

    // The clock stands still.
    QThread::msleep(2500);
    const Snapshot later = h.lookAndKeep(QStringLiteral("clock still"));
    E2E_REQUIRE(!later.isNull());
    QCOMPARE(expectSameArea(shot, later, kClock, QStringLiteral("the stopped clock")), QString());

    // The photo is the window as it stands when the button is released; the button itself is
    // seen held down here, which is the one place allowed to differ.
    E2E_REQUIRE(h.press(kPhotoButton.center()));
    Snapshot held;
    E2E_REQUIRE(h.waitFor(
        QStringLiteral("photo button held"),
        [&](const Snapshot &s) {
            return s.clientArea(kPhotoButton) != later.clientArea(kPhotoButton)
                       ? QString()
                       : QStringLiteral("the button does not look pressed");
        },
        &held));
    const QDir photos(h.photosFolder());
    QCOMPARE(photos.entryList(QDir::Files), QStringList());
    E2E_REQUIRE(h.release() && h.parkPointer());
    E2E_REQUIRE(h.waitFor(
        QStringLiteral("photo saved"),
        [&](const Snapshot &s) {
            if (!s.plain(kPhotoButton))
                return QStringLiteral("\"Guardar foto de la partida\" still shown");
            return photos.entryList(QDir::Files).size() == 1 ? QString()
                                                             : QStringLiteral("no photo file");
        },
        &shot));
    QVERIFY2(!shot.plain(kFolderButton), "\"Abrir carpeta de fotos\" went with the photo button");

    const QString file = photos.entryList(QDir::Files).value(0);
    const QRegularExpression pattern(
        QStringLiteral("^%1_(\\d\\d-\\d\\d-\\d\\d_\\d\\d\\.\\d\\d\\.\\d\\d)\\.bmp$")
            .arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch match = pattern.match(file);
    QVERIFY2(match.hasMatch(), qPrintable(file));
    // Two-digit years read as 19yy.
    QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("dd-MM-yy_HH.mm.ss"));
    stamp = stamp.addYears(100);
    QVERIFY2(stamp.isValid() && stamp >= beforeWin.addSecs(-1) && stamp <= afterWin.addSecs(1),
             qPrintable(QStringLiteral("stamp %1, the win came between %2 and %3")
                            .arg(stamp.toString(Qt::ISODate), beforeWin.toString(Qt::ISODate),
                                 afterWin.toString(Qt::ISODate))));

    QFile bmp(photos.filePath(file));
    QVERIFY(bmp.open(QIODevice::ReadOnly));
    const QByteArray bytes = bmp.readAll();
    QCOMPARE(qint64(bytes.size()), kPhotoBytes);
    QString error;
    const QImage photo = readPhoto(bytes, &error);
    QVERIFY2(!photo.isNull(), qPrintable(error));
    photo.save(h.shotsFolder() + QStringLiteral("/photo.png"));
    QCOMPARE(firstDifference(held.client(), photo, {kPhotoButton}), QString());

    // The folder goes to the desktop's opener.
    E2E_REQUIRE(h.click(kFolderButton.center()) && h.parkPointer());
    const QString folderUrl = QUrl::fromLocalFile(h.photosFolder()).toString();
    QTRY_COMPARE_WITH_TIMEOUT(h.openRequests(), QStringList{folderUrl}, 10000);
}

QTEST_GUILESS_MAIN(WinTest)
#include "tst_win.moc"
