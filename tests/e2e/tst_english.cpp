// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a desktop under LANG=en_US.UTF-8 starts it, with the C library's en_US locale
// generated and without it (a fresh Debian generates none): the window's texts in English as a
// screen reader reads them, a game won with the pointer and the keys mixed, the win's box in
// English, and the photo named and put away by the same rules as in Spanish, in "fotos".
#include "AtSpiSession.h"
#include "Design.h"
#include "E2ETest.h"
#include "PhotoFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{

const QString kEnglish = QStringLiteral("en_US.UTF-8");

QString field(const QJsonObject &o, const char *name)
{
    return o.value(QLatin1String(name)).toString();
}

// The nodes inside the first window of the tree with this role, itself left out.
QList<QJsonObject> insideWindow(const QList<QJsonObject> &tree, const QString &role)
{
    QList<QJsonObject> inside;
    const auto depth = [](const QJsonObject &n) {
        return n.value(QStringLiteral("depth")).toInt();
    };
    auto n = std::find_if(tree.begin(), tree.end(), [&](const QJsonObject &node) {
        return depth(node) == 1 && field(node, "role") == role;
    });
    if (n != tree.end())
        for (++n; n != tree.end() && depth(*n) > 1; ++n)
            inside << *n;
    return inside;
}

QString digit(int peg)
{
    return QString::number(peg + 1);
}

} // namespace

class EnglishTest : public E2ETest
{
    Q_OBJECT

public:
    EnglishTest() : E2ETest(QStringLiteral("english")) {}

protected:
    // en_US.UTF-8 compiled into a folder of the suite's own, for the rows that have it.
    void prepareSuite() override;
    // The game under LANG alone, on a private accessibility bus with a listener on it; the C
    // library finds its locales in the row's folder only (LOCPATH), whatever this machine has.
    bool launchGame() override;
    void endGame() override;

private slots:
    void windowWinAndPhotoInEnglish_data();
    void windowWinAndPhotoInEnglish();

private:
    QString localeFolder(bool generated) const
    {
        return locales_.filePath(generated ? QStringLiteral("generated") : QStringLiteral("none"));
    }

    QTemporaryDir locales_;
    AtSpiSession spi;
};

void EnglishTest::prepareSuite()
{
    QVERIFY2(locales_.isValid(), "no temporary folder for the locales");
    QVERIFY(QDir(locales_.path()).mkpath(QStringLiteral("none")));
    QVERIFY(QDir(locales_.path()).mkpath(QStringLiteral("generated")));
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const ToolRun made =
        runTool(QStringLiteral("localedef"),
                {QStringLiteral("-i"), QStringLiteral("en_US"), QStringLiteral("-f"),
                 QStringLiteral("UTF-8"), localeFolder(true) + QLatin1Char('/') + kEnglish},
                env);
    QVERIFY2(made.ok, qPrintable(QStringLiteral("localedef could not compile en_US.UTF-8 (the "
                                                "locales package, which scripts/setup.sh "
                                                "installs): %1")
                                     .arg(made.error)));
    // The C library takes it: its character set is UTF-8, not the C locale's ASCII.
    QProcessEnvironment withIt = env;
    withIt.remove(QStringLiteral("LC_ALL"));
    withIt.remove(QStringLiteral("LC_CTYPE"));
    withIt.insert(QStringLiteral("LANG"), kEnglish);
    withIt.insert(QStringLiteral("LOCPATH"), localeFolder(true));
    const ToolRun charmap = runTool(QStringLiteral("locale"), {QStringLiteral("charmap")}, withIt);
    QCOMPARE(charmap.out.trimmed(), QByteArray("UTF-8"));
}

bool EnglishTest::launchGame()
{
    QString error;
    if (!spi.start(h.x().environment(), &error)) {
        GameHarness::fail(error);
        return false;
    }
    h.setExtraEnvironment(spi.gameEnvironment());
    GameHarness::Launch how;
    how.locale = kEnglish;
    QFETCH(bool, generated);
    how.environment.insert(QStringLiteral("LOCPATH"), localeFolder(generated));
    if (!h.launch(how))
        return false;
    if (!spi.listen(QStringLiteral("Cromadix"), &error)) {
        GameHarness::fail(error);
        return false;
    }
    return true;
}

void EnglishTest::endGame()
{
    QFile log(h.shotsFolder() + QStringLiteral("/atspi.log"));
    if (log.open(QIODevice::WriteOnly))
        log.write(spi.transcript().toUtf8());
    h.shutDown();
    spi.stop();
}

void EnglishTest::windowWinAndPhotoInEnglish_data()
{
    // Read by launchGame.
    QTest::addColumn<bool>("generated");
    QTest::newRow("en_US locale not generated") << false;
    QTest::newRow("en_US locale generated") << true;
}

void EnglishTest::windowWinAndPhotoInEnglish()
{
    E2E_REQUIRE(!QTest::currentTestFailed());
    // The window as a screen reader reads it: the captions and the texts only it hears.
    const struct {
        const char *name;
        const char *role;
    } english[] = {
        {"Check", "push button"},
        {"Restart", "push button"},
        {"Game help", "push button"},
        {"Open photos folder", "push button"},
        {"Exit", "push button"},
        {"Player's name", "text"},
        {"Palette", "panel"},
        {"Row 1, place 1: empty", "image"},
        {"Palette, place 3: blue", "image"},
        {"Secret code: hidden", "panel"},
        {"Time: not started", "label"},
    };
    for (const auto &e : english)
        QVERIFY2(spi.node(QString::fromUtf8(e.name), QString::fromUtf8(e.role)),
                 qPrintable(QStringLiteral("%1 as %2 is not in the tree (atspi.log)")
                                .arg(QString::fromUtf8(e.name), QString::fromUtf8(e.role))));
    for (const char *spanish : {"Comprobar", "Reiniciar", "Paleta", "Nombre del jugador"})
        QVERIFY2(!spi.node(QString::fromUtf8(spanish)), spanish);
    QCOMPARE(field(*spi.node(QStringLiteral("Palette")), "description"),
             QStringLiteral("1 to 8 place, Enter checks, P hint, F1 help, Shift+F10 menu"));
    QCOMPARE(field(*spi.node(QStringLiteral("Check")), "description"),
             QStringLiteral("Checks the row in play (Enter)"));

    // A dialog's title, read from the X server: F1 opens the help, Escape closes it.
    E2E_REQUIRE(h.parkPointer() && h.focusMainWindow() && h.key(QStringLiteral("F1")));
    const qulonglong help =
        h.waitForWindow(QStringLiteral("help"), QStringLiteral("^Cromadix Help$"));
    E2E_REQUIRE(help);
    E2E_REQUIRE(h.key(QStringLiteral("Escape")) &&
                h.waitForWindowGone(QStringLiteral("help closed"), help));

    // A name with a letter outside ASCII and one no file name may hold, typed into the box and
    // left with Escape, which gives the board its keys back.
    const QString name = QStringLiteral("Zoë/Ann");
    E2E_REQUIRE(h.click(kNameBox.center() - QPoint(30, 0)) && h.type(name));
    QTRY_COMPARE_WITH_TIMEOUT(h.x().windowName(h.mainWindow()),
                              QStringLiteral("Cromadix   [%1]").arg(name), 10000);
    E2E_REQUIRE(h.focusMainWindow() && h.key(QStringLiteral("Escape")));

    // Every row with a code that fits the key rows so far, as a player mixes the hands: on odd
    // rows two pegs dragged, two typed and "Check" clicked; on even rows two typed, two dragged
    // and Return.
    const Code hidden{kEmpty, kEmpty, kEmpty, kEmpty};
    QList<Played> rows;
    Snapshot shot;
    QDateTime beforeWin, afterWin;
    Code guess{};
    int row = 0;
    do {
        QVERIFY2(++row <= kRows, "twelve rows were not enough for a player who follows the keys");
        if (row > 1)
            rows.append({guess, scoreShown(shot, row - 1)});
        const std::optional<Code> next = firstConsistent(rows);
        QVERIFY2(next, "the key rows shown contradict each other");
        guess = *next;
        const bool odd = row % 2 == 1;
        const int dragFrom = odd ? 0 : 2;
        const int typeFrom = odd ? 2 : 0;
        E2E_REQUIRE(h.drags({{paletteCentre(guess[dragFrom]), holeCentre(row, dragFrom + 1)},
                             {paletteCentre(guess[dragFrom + 1]), holeCentre(row, dragFrom + 2)}}));
        E2E_REQUIRE(h.parkPointer());
        E2E_REQUIRE(h.keys({digit(guess[typeFrom]), digit(guess[typeFrom + 1])}));
        E2E_REQUIRE(h.waitForRow(row, guess));
        beforeWin = QDateTime::currentDateTime();
        if (odd)
            E2E_REQUIRE(h.checkRow(row, &shot));
        else
            E2E_REQUIRE(h.key(QStringLiteral("Return")) && h.waitForCheck(row, &shot));
        afterWin = QDateTime::currentDateTime();
    } while (shot.secret() == hidden);

    // The win's box, read as a screen reader reads it: its text in English, line by line, and
    // Qt's own button in English too.
    const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
    E2E_REQUIRE(box);
    E2E_REQUIRE(!h.waitUntilDrawn(QStringLiteral("win box drawn"), box).isNull());
    QString error;
    QVERIFY2(spi.readTreeAgain(&error), qPrintable(error));
    QStringList labels, buttons;
    for (const QJsonObject &n : insideWindow(spi.tree(), QStringLiteral("alert"))) {
        if (field(n, "role") == QLatin1String("push button"))
            buttons << field(n, "name");
        else if (field(n, "role") == QLatin1String("label") && !field(n, "name").isEmpty())
            labels << field(n, "name"); // the icon's is empty
    }
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(labels.size(), 1);
    const QStringList lines = labels[0].split(QRegularExpression(QStringLiteral("\r?\n")));
    QCOMPARE(lines.size(), 8);
    // The date of the win as the US write it, month first, and its time with AM or PM.
    const auto usDate = [](const QDateTime &t) {
        return QStringLiteral("%1/%2/%3 ")
            .arg(t.date().month())
            .arg(t.date().day())
            .arg(t.date().year() % 100, 2, 10, QLatin1Char('0'));
    };
    QVERIFY2((lines[0].startsWith(usDate(beforeWin)) || lines[0].startsWith(usDate(afterWin))) &&
                 QRegularExpression(QStringLiteral("\\d:\\d\\d:\\d\\d\\W(AM|PM)"))
                     .match(lines[0])
                     .hasMatch(),
             qPrintable(lines[0]));
    QCOMPARE(lines.mid(1, 6), (QStringList{QStringLiteral("!!! CONGRATULATIONS !!!"), name,
                                           QStringLiteral("!!! YOU CRACKED IT !!!"), QString(),
                                           QStringLiteral("You needed %1 tries").arg(row),
                                           QStringLiteral("Your time: ")}));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ hours, \\d+ min\\. and \\d+ sec\\.$"))
                 .match(lines[7])
                 .hasMatch(),
             qPrintable(lines[7]));
    E2E_REQUIRE(h.closeWithReturn(QStringLiteral("win box closed"), box));

    // The photo by the pointer: named after the player and the moment of the win, the name made
    // safe for a file, in "fotos" beside the game as in Spanish.
    E2E_REQUIRE(h.waitForWonBoard(&shot));
    QCOMPARE(shot.keys(row), QStringLiteral("GGGG"));
    const QDir photos(h.photosFolder());
    QCOMPARE(photos.dirName(), QStringLiteral("fotos"));
    E2E_REQUIRE(h.click(kPhotoButton.center()) && h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("photo saved"), [&](const Snapshot &s) {
        if (!s.plain(kPhotoButton))
            return QStringLiteral("\"Save a photo of the game\" still shown");
        return photos.entryList(QDir::Files).size() == 1 ? QString()
                                                         : QStringLiteral("no photo file");
    }));
    const QString file = photos.entryList(QDir::Files).value(0);
    const QRegularExpressionMatch match =
        QRegularExpression(
            QStringLiteral("^Zoë_Ann_(\\d\\d-\\d\\d-\\d\\d_\\d\\d\\.\\d\\d\\.\\d\\d)\\.bmp$"))
            .match(file);
    QVERIFY2(match.hasMatch(), qPrintable(file));
    // Two-digit years read as 19yy.
    const QDateTime stamp =
        QDateTime::fromString(match.captured(1), QStringLiteral("dd-MM-yy_HH.mm.ss")).addYears(100);
    QVERIFY2(stamp.isValid() && stamp >= beforeWin.addSecs(-1) && stamp <= afterWin.addSecs(1),
             qPrintable(QStringLiteral("stamp %1, the win came between %2 and %3")
                            .arg(stamp.toString(Qt::ISODate), beforeWin.toString(Qt::ISODate),
                                 afterWin.toString(Qt::ISODate))));
    QFile bmp(photos.filePath(file));
    QVERIFY(bmp.open(QIODevice::ReadOnly));
    QString why;
    QVERIFY2(!readPhoto(bmp.readAll(), &why).isNull(), qPrintable(why));

    // "Open photos folder" hands that same folder to the desktop.
    E2E_REQUIRE(h.click(kFolderButton.center()) && h.parkPointer());
    QTRY_COMPARE_WITH_TIMEOUT(h.openRequests(),
                              QStringList{QUrl::fromLocalFile(h.photosFolder()).toString()}, 10000);
}

QTEST_GUILESS_MAIN(EnglishTest)
#include "tst_english.moc"
