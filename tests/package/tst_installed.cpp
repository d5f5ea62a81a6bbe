// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the Debian package installs it, played by someone who cannot write beside the
// program: started by the menu entry's Exec line, and a game won with the pointer whose photo
// lands in that player's pictures folder. installed.sh installs the package, runs this as root
// and removes the package again.
//   CROMADIX_INSTALLED_ENTRY  the installed desktop entry
//   CROMADIX_INSTALLED_GAME   the installed program
//   CROMADIX_PLAYER_UID       the player's user id (and group id)
#include "Design.h"
#include "E2ETest.h"
#include "PhotoFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{

// The PATH of a login session on Debian (login.defs), where /usr/games is found.
const QString kSessionPath =
    QStringLiteral("/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games");

QString required(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        GameHarness::fail(
            QStringLiteral("%1 is not set (installed.sh sets it)").arg(QLatin1String(name)));
    return value;
}

// The one line of the entry's main group, as a launcher reads it.
QString entryValue(const QString &entry, const QString &key)
{
    QFile file(entry);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return {};
}

// The Exec line as a launcher runs it: split at blanks, the field codes dropped (the entry uses
// no quoting; a quoted line would need the full rules).
QStringList execCommand(const QString &exec)
{
    QStringList command;
    for (const QString &word : exec.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!(word.size() == 2 && word.startsWith(QLatin1Char('%'))))
            command << word;
    return command;
}

} // namespace

class InstalledTest : public E2ETest
{
    Q_OBJECT
    QString entry, game;
    uint player = 0;

    // The player, with a home of their own and the session's PATH.
    GameHarness::Launch asThePlayer(QStringList command) const
    {
        GameHarness::Launch how;
        how.command = std::move(command);
        how.user = player;
        how.environment.insert(QStringLiteral("PATH"), kSessionPath);
        return how;
    }

public:
    InstalledTest() : E2ETest(QStringLiteral("installed")) {}

protected:
    // The installed game and its player, named by installed.sh.
    void prepareSuite() override;
    // Each test starts the game its own way.
    bool launchGame() override { return true; }

private slots:

    void theMenuEntryStartsTheGame();
    void aWonGamesPhotoGoesToThePlayersPicturesFolder();
};

void InstalledTest::prepareSuite()
{
    entry = required("CROMADIX_INSTALLED_ENTRY");
    game = required("CROMADIX_INSTALLED_GAME");
    bool ok = false;
    player = required("CROMADIX_PLAYER_UID").toUInt(&ok);
    E2E_REQUIRE(ok && player != 0);
    QVERIFY2(QFileInfo(game).isExecutable(), qPrintable(game));
    // The point of it all: this player cannot write where the program lies.
    const ToolRun writable =
        runTool(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(player), QStringLiteral("--regid=%1").arg(player),
                 QStringLiteral("--clear-groups"), QStringLiteral("--"), QStringLiteral("test"),
                 QStringLiteral("-w"), QFileInfo(game).absolutePath()},
                QProcessEnvironment::systemEnvironment());
    QVERIFY2(!writable.ok && writable.exitCode == 1,
             qPrintable(QStringLiteral("user %1 may write into %2, or setpriv failed: %3")
                            .arg(player)
                            .arg(QFileInfo(game).absolutePath(), writable.error)));
}

void InstalledTest::theMenuEntryStartsTheGame()
{
    const QString exec = entryValue(entry, QStringLiteral("Exec"));
    QVERIFY2(!exec.isEmpty(), qPrintable(entry));
    // launch() waits for the main window, drawn with its full palette.
    E2E_REQUIRE(h.launch(asThePlayer(execCommand(exec))));

    // The program that runs is the installed one, as the player.
    const QString pid = QString::number(h.process().processId());
    QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath(),
             QFileInfo(game).canonicalFilePath());
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    QVERIFY(status.open(QIODevice::ReadOnly));
    const QRegularExpression uid(QStringLiteral("^Uid:\\s+(\\d+)"),
                                 QRegularExpression::MultilineOption);
    QCOMPARE(uid.match(QString::fromLatin1(status.readAll())).captured(1).toUInt(), player);

    // A desktop on X ties the window to its launcher by the window's class.
    const ToolRun wmClass = runTool(
        QStringLiteral("xprop"),
        {QStringLiteral("-id"), QString::number(h.mainWindow()), QStringLiteral("WM_CLASS")},
        h.x().environment());
    QVERIFY2(wmClass.ok, qPrintable(wmClass.error));
    const QString expected =
        QStringLiteral("\"%1\"").arg(entryValue(entry, QStringLiteral("StartupWMClass")));
    QVERIFY2(
        QString::fromUtf8(wmClass.out).trimmed().endsWith(expected),
        qPrintable(QString::fromUtf8(wmClass.out) + QStringLiteral(" should name ") + expected));
}

void InstalledTest::aWonGamesPhotoGoesToThePlayersPicturesFolder()
{
    // A Spanish desktop names its pictures folder in user-dirs.dirs; it does not exist yet.
    const auto prepare = [](const QDir &folder) {
        QDir().mkpath(folder.filePath(QStringLiteral("home/.config")));
        QFile dirs(folder.filePath(QStringLiteral("home/.config/user-dirs.dirs")));
        return dirs.open(QIODevice::WriteOnly) &&
               dirs.write("XDG_PICTURES_DIR=\"$HOME/Im\xc3\xa1genes\"\n") > 0;
    };
    GameHarness::Launch how = asThePlayer({game});
    how.prepare = prepare;
    E2E_REQUIRE(h.launch(how));
    const QDir photos(h.gameFolder() + QStringLiteral("/home/Imágenes/Cromadix"));
    QVERIFY(!QFileInfo::exists(photos.path())); // made on first use, not at start

    E2E_REQUIRE(h.click(kNameBox.center() - QPoint(30, 0)) && h.type(QStringLiteral("Ana")));
    Snapshot shot;
    const int row = h.winByTheKeys(&shot);
    E2E_REQUIRE(row);
    const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
    E2E_REQUIRE(box && h.closeWithReturn(QStringLiteral("win box closed"), box));
    E2E_REQUIRE(h.waitForWonBoard(&shot));
    QCOMPARE(shot.keys(row), QStringLiteral("GGGG"));

    // The photo is the window as it stands while the button is held.
    E2E_REQUIRE(h.press(kPhotoButton.center()));
    Snapshot held;
    E2E_REQUIRE(h.waitFor(
        QStringLiteral("photo button held"),
        [&](const Snapshot &s) {
            return s.clientArea(kPhotoButton) != shot.clientArea(kPhotoButton)
                       ? QString()
                       : QStringLiteral("the button does not look pressed");
        },
        &held));
    E2E_REQUIRE(h.release() && h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("photo saved"), [&](const Snapshot &s) {
        if (!s.plain(kPhotoButton))
            return QStringLiteral("\"Guardar foto de la partida\" still shown");
        return photos.entryList(QDir::Files).size() == 1
                   ? QString()
                   : QStringLiteral("no photo in %1").arg(photos.path());
    }));

    const QString name = photos.entryList(QDir::Files).value(0);
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^Ana_\\d\\d-\\d\\d-\\d\\d_\\d\\d\\.\\d\\d\\.\\d\\d\\.bmp$"))
                 .match(name)
                 .hasMatch(),
             qPrintable(name));
    const QFileInfo info(photos.filePath(name));
    QCOMPARE(info.ownerId(), player);
    QFile file(info.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(qint64(bytes.size()), kPhotoBytes);
    QString error;
    const QImage photo = readPhoto(bytes, &error);
    QVERIFY2(!photo.isNull(), qPrintable(error));
    photo.save(h.shotsFolder() + QStringLiteral("/photo.png"));
    QCOMPARE(firstDifference(held.client(), photo, {kPhotoButton}), QString());
    // Nothing beside the program, nothing else in the folder.
    QVERIFY(!QFileInfo::exists(QFileInfo(game).absolutePath() + QStringLiteral("/fotos")));
    QCOMPARE(photos.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{name});

    // "Abrir carpeta de fotos" shows the folder the photo went to.
    E2E_REQUIRE(h.click(kFolderButton.center()) && h.parkPointer());
    QTRY_COMPARE_WITH_TIMEOUT(
        h.openRequests(),
        QStringList{QString::fromUtf8(QUrl::fromLocalFile(photos.path()).toEncoded())}, 10000);
}

QTEST_GUILESS_MAIN(InstalledTest)
#include "tst_installed.moc"
