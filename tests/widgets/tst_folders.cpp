// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "FileTree.h"
#include "PhotoError.h"
#include "PhotoFileName.h"
#include "PlainUser.h"
#include "ScopedEnvironment.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

using namespace cromadix;
using cromadix::test::readBoxOpenedBy;
using cromadix::test::SeenBox;
using cromadix::test::Window;

namespace
{

// Drives the main window's photo, folder and donation controls with clicks and checks what follows
// when the file system or the desktop opener refuses. Each test builds its own Window, spoils the
// photos folder or PATH, clicks, and gets any box back as a SeenBox for expectErrorBox. The photo
// tests call win first, since it fixes the name and time that the expected file name is made of.
// The opener tests go from recorded openers, through a PATH with nothing in it, to a fake xdg-open
// whose ending the test controls.
const QDateTime kWonAt(QDate(2013, 2, 21), QTime(18, 5, 9));
// Made of the name win types and kWonAt as day-month-year and time: 21 February 2013, 18:05:09
// gives 21-02-13_18.05.09. A change to either must be repeated here.
const QString kPhoto = QStringLiteral("Ana_21-02-13_18.05.09.bmp");

// Wins a game as "Ana" at kWonAt.
void win(Window &w)
{
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    w.now = [] { return kWonAt; };
    ui.Edit1->setText(QStringLiteral("Ana"));
    // The row is filled with the code itself, so the check that follows wins on the first row.
    w.fillRow(w.code().constData());
    w.click(ui.Button1);
    QVERIFY(WindowView(f).game().fin);
}

// A failed check returns from this helper alone: the test is marked failed, but its caller goes
// on. Whether a box was seen comes first, as the other fields mean nothing without one.
void expectErrorBox(const SeenBox &box, const QString &text)
{
    QVERIFY2(box.seen, "no box told of the failure");
    QCOMPARE(box.title, QStringLiteral("Cromadix"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, text);
}

// On a folder, write permission allows entries to be made and removed, and execute permission
// allows paths to pass through it.
void makeWritable(const QString &folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

enum class Obstacle { AboveReadOnly, AboveIsAFile };
enum class Target { Folder, Page };

} // namespace

// Lets addColumn and QFETCH carry these enums. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Obstacle)
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Window::Openers)

class FoldersTest : public QObject
{
    Q_OBJECT
private slots:
    void removedFolderIsMadeAgainBySave();
    void folderThatCannotBeMadeAgainGivesTheRealReason_data();
    void folderThatCannotBeMadeAgainGivesTheRealReason();
    void openFolderOpensOnlyAFolder_data();
    void openFolderOpensOnlyAFolder();
    void desktopThatOpensNothingIsReported_data();
    void desktopThatOpensNothingIsReported();
    void desktopOpenerIsHeardWhenItEnds_data();
    void desktopOpenerIsHeardWhenItEnds();
};

void FoldersTest::removedFolderIsMadeAgainBySave()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    win(w);
    // Removed after the win, with the window already open, so the folder found further down can
    // only have been made after this point.
    QVERIFY(QDir(WindowView(f).photosPath()).removeRecursively());

    const SeenBox box = w.clickAndReadBox(ui.Button3);
    QVERIFY2(!box.seen, qPrintable(box.text));
    // The whole list is compared, so a stray second file in the folder would fail too.
    QCOMPARE(QDir(WindowView(f).photosPath()).entryList(QDir::Files), QStringList{kPhoto});
    QVERIFY(ui.Button3->isHidden());
    // A screen reader hears where it went.
    QCOMPARE(WindowView(f).lastAnnouncement(),
             QStringLiteral("Foto guardada: %1, en la carpeta %2")
                 .arg(kPhoto, QDir::toNativeSeparators(WindowView(f).photosPath())));
}

void FoldersTest::folderThatCannotBeMadeAgainGivesTheRealReason_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<int>("error");
    // Making an entry in a folder without write permission gives EACCES; a path that runs through
    // a plain file gives ENOTDIR.
    QTest::newRow("the folder above is read-only") << Obstacle::AboveReadOnly << EACCES;
    QTest::newRow("the folder above became a file") << Obstacle::AboveIsAFile << ENOTDIR;
}

void FoldersTest::folderThatCannotBeMadeAgainGivesTheRealReason()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(int, error);
    // For a user such as root the read-only folder would be no obstacle and no error would come,
    // so this case is handed to a plain user. The other obstacle doesn't depend on permissions.
    if (obstacle == Obstacle::AboveReadOnly && test::permissionBitsStopNoOne())
        return test::runThisCaseAsPlainUser();

    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    win(w);
    const QString above = w.dir.path();
    // Has to come before the folder above turns read-only, since removing an entry needs write
    // permission on its parent.
    QVERIFY(QDir(WindowView(f).photosPath()).removeRecursively());
    if (obstacle == Obstacle::AboveReadOnly) {
        // Execute permission stays, so the path can still be looked up and what fails is the
        // making of the folder.
        QVERIFY(QFile::setPermissions(above, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        QVERIFY(QDir(above).removeRecursively());
        QVERIFY(test::writeFile(above, "no es una carpeta"));
    }

    const SeenBox box = w.clickAndReadBox(ui.Button3);
    // Restored straight after the click, before any check that could return early and leave the
    // folder read-only.
    if (obstacle == Obstacle::AboveReadOnly)
        makeWritable(above);
    const QString photo = WindowView(f).photosPath() + QDir::separator() + kPhoto;
    expectErrorBox(box, PhotoError(photo, qt_error_string(error)).text());
    // "No such file" is what writing into the missing folder would give; it would hide why the
    // folder couldn't be made.
    QVERIFY(!box.text.contains(qt_error_string(ENOENT)));
    QVERIFY(ui.Button3->isVisible());
    // A screen reader hears the reason as the box opens, not only the box's title.
    QCOMPARE(WindowView(f).lastAnnouncement(), box.text);

    // Mended, the next press makes the folder and saves.
    if (obstacle == Obstacle::AboveIsAFile) {
        // The read-only case was mended above; here the file must go before a folder can take its
        // path.
        QVERIFY(QFile::remove(above));
        QVERIFY(QDir().mkdir(above));
    }
    QVERIFY(!w.clickAndReadBox(ui.Button3).seen);
    QCOMPARE(QDir(WindowView(f).photosPath()).entryList(QDir::Files), QStringList{kPhoto});
}

void FoldersTest::openFolderOpensOnlyAFolder_data()
{
    QTest::addColumn<QString>("standing");  // what stands at the photos folder's path
    QTest::addColumn<QString>("complaint"); // the end of the box's text; empty when it opens
    QTest::newRow("the folder") << "folder"
                                << "";
    QTest::newRow("a link to a folder") << "link"
                                        << "";
    QTest::newRow("a file") << "file"
                            << ": no es una carpeta.";
    QTest::newRow("nothing") << "nothing"
                             << ": ya no existe.";
}

void FoldersTest::openFolderOpensOnlyAFolder()
{
    QFETCH(QString, standing);
    QFETCH(QString, complaint);

    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    const QString folder = WindowView(f).photosPath();
    // Every case but the plain one starts from an empty path; "nothing" leaves it so.
    if (standing != "folder")
        QVERIFY(QDir(folder).removeRecursively());
    if (standing == "link") {
        QVERIFY(QDir().mkdir(w.dir.filePath("otra")));
        // The first argument is what the link points to, the second where the link stands.
        QVERIFY(QFile::link(w.dir.filePath("otra"), folder));
    } else if (standing == "file") {
        QVERIFY(test::writeFile(folder, "no es una carpeta"));
    }

    const SeenBox box = w.clickAndReadBox(ui.Button4);
    if (complaint.isEmpty()) {
        QVERIFY2(!box.seen, qPrintable(box.text));
        // The opener gets the photos path as it stands: for the link that is the link's own path,
        // not "otra".
        QCOMPARE(w.folders.opened, QStringList{folder});
    } else {
        expectErrorBox(box, QStringLiteral("No se puede abrir la carpeta de fotos \"%1\"")
                                    .arg(QDir::toNativeSeparators(folder)) +
                                complaint);
        QVERIFY(w.folders.opened.isEmpty());
    }
}

void FoldersTest::desktopThatOpensNothingIsReported_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Window::Openers>("openers");
    QTest::newRow("folder, opener fails") << Target::Folder << Window::Openers::Recorded;
    QTest::newRow("page, opener fails") << Target::Page << Window::Openers::Recorded;
    // No xdg-open to run at all.
    QTest::newRow("folder, no opener") << Target::Folder << Window::Openers::Desktop;
    QTest::newRow("page, no opener") << Target::Page << Window::Openers::Desktop;
}

void FoldersTest::desktopThatOpensNothingIsReported()
{
    QFETCH(Target, target);
    QFETCH(Window::Openers, openers);

    // As the whole of PATH, an empty folder leaves no xdg-open to be found.
    QTemporaryDir emptyPath;
    test::ScopedEnvironment path({QStringLiteral("PATH=") + emptyPath.path()});
    Window w(openers);
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    w.folders.opens = false;
    w.urls.opens = false;
    const QString expected =
        target == Target::Folder
            ? QStringLiteral("No se ha podido abrir la carpeta de fotos \"%1\".")
                  .arg(QDir::toNativeSeparators(WindowView(f).photosPath()))
            : QStringLiteral("No se ha podido abrir la página \"%1\".")
                  .arg(donationUrl().toString());
    // The cast gives both branches a common type, as the two controls are of different classes.
    QWidget *control = target == Target::Folder ? static_cast<QWidget *>(ui.Button4) : ui.Image1;

    // Each click asks again, and is told again.
    for (int i = 1; i <= 2; ++i)
        expectErrorBox(w.clickAndReadBox(control), expected);
    // Two clicks on one target give 2 + 0 or 0 + 2, so the sum serves both targets.
    if (openers == Window::Openers::Recorded)
        QCOMPARE(w.folders.opened.size() + w.urls.opened.size(), 2);
    // The first row is still in play: a failed opening leaves the game where it was.
    QCOMPARE(WindowView(f).game().tirada, 1);
    QVERIFY(ui.Button4->isVisible());
}

void FoldersTest::desktopOpenerIsHeardWhenItEnds_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("ending"); // how the fake xdg-open ends, once told to
    QTest::addColumn<bool>("told");      // whether an error box follows
    QTest::newRow("folder, no handler") << Target::Folder << "exit 3" << true;
    QTest::newRow("page, no handler") << Target::Page << "exit 4" << true;
    // The shell kills itself, so the opener ends by a signal and not with an exit code.
    QTest::newRow("folder, killed") << Target::Folder << "kill -9 $$" << true;
    QTest::newRow("folder, opened") << Target::Folder << "exit 0" << false;
    QTest::newRow("page, opened") << Target::Page << "exit 0" << false;
}

// The real opener, xdg-open from PATH, here a fake that notes its arguments and then waits to be
// told to end: the click returns at once, and the box, if any, comes when it ends.
void FoldersTest::desktopOpenerIsHeardWhenItEnds()
{
    QFETCH(Target, target);
    QFETCH(QString, ending);
    QFETCH(bool, told);

    QTemporaryDir bin;
    const QString noted = bin.filePath(QStringLiteral("noted"));
    const QString go = bin.filePath(QStringLiteral("go"));
    const QString opener = bin.filePath(QStringLiteral("xdg-open"));
    // The fake writes the argument count and the arguments to a side file and renames it, so
    // "noted" is complete as soon as it exists. Then it polls for "go" and ends as the row says.
    // mv and sleep have full paths because PATH will hold only this script's folder.
    QVERIFY(test::writeFile(opener, QStringLiteral("#!/bin/sh\n"
                                                   "printf '%s\\n' \"$#\" \"$@\" > '%1.new'\n"
                                                   "/bin/mv '%1.new' '%1'\n"
                                                   "while [ ! -e '%2' ]; do /bin/sleep 0.02; done\n"
                                                   "%3\n")
                                        .arg(noted, go, ending)
                                        .toUtf8()));
    QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner));
    test::ScopedEnvironment path({QStringLiteral("PATH=") + bin.path()});

    Window w(Window::Openers::Desktop);
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    QWidget *control = target == Target::Folder ? static_cast<QWidget *>(ui.Button4) : ui.Image1;
    const QString address = target == Target::Folder
                                ? QUrl::fromLocalFile(WindowView(f).photosPath()).toString()
                                : donationUrl().toString();

    bool boxWhileRunning = false;
    bool boxAfter = false;
    // The second function sets boxAfter when a box has come, which ends the wait inside the first.
    const SeenBox box = readBoxOpenedBy(
        [&] {
            w.click(control);
            // The opener runs while the window goes on: it is seen starting, and no box yet.
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(noted); }, 10000));
            // Read before "go" is written, while the fake is still waiting, so a box seen here
            // couldn't come from its ending.
            boxWhileRunning = QApplication::activeModalWidget() != nullptr;
            // An empty file is enough, as the script tests only that it exists.
            QVERIFY(test::writeFile(go, ""));
            if (told)
                QVERIFY(QTest::qWaitFor([&] { return boxAfter; }, 10000));
            else
                QTest::qWait(400); // long enough for a failure to be heard
        },
        [&] { boxAfter = true; });
    QVERIFY(!boxWhileRunning);
    QCOMPARE(box.seen, told);
    if (told)
        expectErrorBox(box,
                       target == Target::Folder
                           ? QStringLiteral("No se ha podido abrir la carpeta de fotos \"%1\".")
                                 .arg(QDir::toNativeSeparators(WindowView(f).photosPath()))
                           : QStringLiteral("No se ha podido abrir la página \"%1\".")
                                 .arg(donationUrl().toString()));
    // One argument, the address itself: no shell took it apart.
    QFile args(noted);
    QVERIFY(args.open(QIODevice::ReadOnly));
    // The leading 1 is the argument count; an address split in two would start the file with 2.
    QCOMPARE(QString::fromUtf8(args.readAll()), QStringLiteral("1\n%1\n").arg(address));
}

CROMADIX_WIDGET_TEST_MAIN(FoldersTest)
#include "tst_folders.moc"
