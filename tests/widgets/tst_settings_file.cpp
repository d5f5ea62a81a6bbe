// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file is the game's own: what stands in its place and is not a file the game
// wrote (a link, a folder, a FIFO, a damaged file) is never read through nor written through,
// but set aside once, and the player told what happened.
#include "WindowFixture.h"

#include "BoardMenu.h"
#include "FifoWatch.h"
#include "FileTexts.h"
#include "FileTree.h"
#include "OwnFile.h"
#include "PlainUserAccess.h"
#include "PlayerSettings.h"
#include "SettingsTexts.h"

#include <QDir>
#include <QMenu>
#include <QSettings>

#include <sys/stat.h>

using namespace cromadix;
using cromadix::test::readAll;
using cromadix::test::SeenBox;
using cromadix::test::Window;
using cromadix::test::writeFile;

Q_DECLARE_METATYPE(PlayerSettings::Saved::Outcome)

namespace
{

const QString kSymbolsKey = QStringLiteral("pegs/showSymbols");
// What someone else's file holds: were it read, the symbols would show.
const QByteArray kTheirs = "[pegs]\nshowSymbols=true\n";

QString settingsFile()
{
    return PlayerSettings::fileName();
}
QString folder()
{
    return QFileInfo(settingsFile()).path();
}
QString outside()
{
    return QFileInfo(folder()).path() + QStringLiteral("/de-otro.conf");
}

// Puts |what| where the settings go.
void putInPlace(const QString &what)
{
    const QString file = settingsFile();
    QVERIFY(QDir().mkpath(folder()));
    if (what == QLatin1String("link")) {
        QVERIFY(writeFile(outside(), kTheirs));
        QVERIFY(QFile::link(outside(), file));
    } else if (what == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(outside(), file));
    } else if (what == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file + QStringLiteral("/dentro")));
    } else if (what == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
    } else {
        QVERIFY(writeFile(file, QByteArray("\x89PNG\r\n\x1a\n\0\0\xff\xfe showSymbols=true", 30)));
    }
}

SeenBox toggleSymbols(Window &w)
{
    return test::readBoxOpenedBy(
        [&] { test::boardMenu(*w.form).menu().actions().first()->trigger(); });
}

} // namespace

class SettingsFileTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void whatIsNotTheGamesFileIsKeptAsideOnce_data();
    void whatIsNotTheGamesFileIsKeptAsideOnce();
    void linkThatCannotBeKeptAsideIsLeftAlone();
    void aSaveSaysWhatItDidAndKeepsWhatThePlayersFileHolds_data();
    void aSaveSaysWhatItDidAndKeepsWhatThePlayersFileHolds();
};

void SettingsFileTest::init()
{
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(folder()).removeRecursively();
    QFile::remove(outside());
}

void SettingsFileTest::whatIsNotTheGamesFileIsKeptAsideOnce_data()
{
    QTest::addColumn<QString>("what"); // see putInPlace
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("kind"); // in the name it is kept aside under
    QTest::newRow("a link to another file") << "link" << texts::isALink() << "notafile";
    QTest::newRow("a link to nothing") << "dangling link" << texts::isALink() << "notafile";
    QTest::newRow("a folder") << "folder" << texts::notARegularFile() << "notafile";
    QTest::newRow("a FIFO") << "fifo" << texts::notARegularFile() << "notafile";
    QTest::newRow("a damaged file") << "damaged" << texts::settingsDamaged() << "corrupt";
}

void SettingsFileTest::whatIsNotTheGamesFileIsKeptAsideOnce()
{
    QFETCH(QString, what);
    QFETCH(QString, problem);
    QFETCH(QString, kind);
    putInPlace(what);
    const QString file = settingsFile();
    const test::FifoWatch fifo(file);

    // Start-up reads nothing through it, and never waits on it.
    Window w;
    QVERIFY(!fifo.readerSeen());
    QVERIFY(!w.view().symbolsShown());

    const SeenBox box = toggleSymbols(w);
    QVERIFY(w.view().symbolsShown());
    // Set aside under its one name, beside the lock that saves take turns by.
    QStringList aside =
        QDir(folder()).entryList({QStringLiteral("Cromadix.conf.*")},
                                 QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QVERIFY(aside.removeOne(QStringLiteral("Cromadix.conf.lock")));
    QCOMPARE(aside.size(), 1);
    QVERIFY2(aside[0].startsWith(QStringLiteral("Cromadix.conf.") + kind + u'-'),
             qPrintable(aside[0]));
    QVERIFY(box.seen);
    QCOMPARE(box.text,
             texts::settingsKeptAside(QDir::toNativeSeparators(file), problem,
                                      QDir::toNativeSeparators(QDir(folder()).filePath(aside[0]))));
    // The preference is in a file of the game's own; what a link points to is as it was.
    QCOMPARE(fileKind(file), FileKind::Regular);
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(kSymbolsKey).toString(),
             QStringLiteral("true"));
    if (what == QLatin1String("link"))
        QCOMPARE(readAll(outside()), kTheirs);
    if (what == QLatin1String("dangling link"))
        QVERIFY(!QFileInfo::exists(outside()));

    // Said once: the next choice is saved with nothing to say.
    const SeenBox again = toggleSymbols(w);
    QVERIFY2(!again.seen, qPrintable(again.text));
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(kSymbolsKey).toString(),
             QStringLiteral("false"));
}

void SettingsFileTest::linkThatCannotBeKeptAsideIsLeftAlone()
{
    putInPlace(QStringLiteral("link"));
    const QString file = settingsFile();
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(folder(), readOnly));
    QVERIFY(QFile::setPermissions(outside(), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ReadOther | QFile::WriteOther));
    // The plain user may reach the folder, not write into it.
    QVERIFY(QFile::setPermissions(QFileInfo(folder()).path(), readOnly | QFile::WriteOwner));
    Window w;
    SeenBox box;
    {
        test::PlainUserAccess user;
        QVERIFY2(user.works(), "file access cannot be checked as a plain user here");
        box = toggleSymbols(w);
    }
    QVERIFY(box.seen);
    QCOMPARE(box.text, texts::settingsLeftAlone(QDir::toNativeSeparators(file), texts::isALink()));
    QVERIFY(w.view().symbolsShown()); // for this run all the same
    QCOMPARE(fileKind(file), FileKind::Link);
    QCOMPARE(readAll(outside()), kTheirs);
}

void SettingsFileTest::aSaveSaysWhatItDidAndKeepsWhatThePlayersFileHolds_data()
{
    using Outcome = PlayerSettings::Saved::Outcome;
    QTest::addColumn<QString>("what"); // see putInPlace; "none", or "players" for a file of theirs
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("nothing there") << "none" << Outcome::Saved;
    QTest::newRow("the player's file") << "players" << Outcome::Saved;
    QTest::newRow("a folder") << "folder" << Outcome::SavedWithNotice;
}

void SettingsFileTest::aSaveSaysWhatItDidAndKeepsWhatThePlayersFileHolds()
{
    using Outcome = PlayerSettings::Saved::Outcome;
    QFETCH(QString, what);
    QFETCH(Outcome, outcome);
    const QString file = settingsFile();
    // As an earlier run's QSettings wrote it, with a key this version does not know.
    const QByteArray players = "[General]\nlater=1\n\n[pegs]\nshowSymbols=false\n";
    if (what == QLatin1String("players"))
        QVERIFY(QDir().mkpath(folder()) && writeFile(file, players));
    else if (what != QLatin1String("none"))
        putInPlace(what);

    PlayerSettings settings;
    settings.symbolsShown = true;
    const PlayerSettings::Saved saved = settings.save();
    QCOMPARE(saved.outcome, outcome);
    QCOMPARE(saved.message.isEmpty(), outcome == Outcome::Saved);
    QCOMPARE(fileKind(file), FileKind::Regular);
    QVERIFY(PlayerSettings::load().symbolsShown);
    const QSettings written(file, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("later")).toString(),
             what == QLatin1String("players") ? QStringLiteral("1") : QString());
    // Nothing is left beside it but its lock and what was set aside.
    QStringList beside =
        QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QVERIFY(beside.removeOne(QStringLiteral("Cromadix.conf")));
    QVERIFY(beside.removeOne(QStringLiteral("Cromadix.conf.lock")));
    QCOMPARE(beside.size(), outcome == Outcome::SavedWithNotice ? 1 : 0);
}

CROMADIX_WIDGET_TEST_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
