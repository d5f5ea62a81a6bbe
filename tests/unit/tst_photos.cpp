// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpWriter.h"
#include "DateTime.h"
#include "FaultySink.h"
#include "FileTree.h"
#include "FolderState.h"
#include "PhotoFileName.h"
#include "PhotoSaver.h"
#include "PhotosFolder.h"
#include "PlainUser.h"
#include "SpanishMessages.h"
#include "SystemReason.h"
#include "UserLocale.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cerrno>
#include <limits>
#include <memory>
#include <optional>

using namespace cromadix;
using cromadix::test::FaultySink;
using cromadix::test::readAll;
using cromadix::test::snapshot;
using cromadix::test::writeFile;

namespace
{

// The stamp of a win on 21 February 2013 at 18:05:09, as the window makes it.
QString winStamp()
{
    // Gives "21-02-13_18.05.09", 17 characters. The fixed date makes photo names repeatable, so
    // saving twice under one player name hits the same file.
    return FormatDateTime(kPhotoStampFormat, EncodeDateTime(2013, 2, 21, 18, 5, 9));
}

// No two pixels share a colour, and red, green and blue differ within each pixel, so a
// swapped channel, row or column shows.
QImage distinctColours(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    // Red and green carry the low bytes of x and y. Blue carries the high parts, x in its upper
    // four bits and y in its lower four, so colours stay distinct up to 4096 by 4096. Pixel (300,
    // 600) gets red 44, green 152 and blue 0x92.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb(x & 0xff, (y + 0x40) & 0xff, 0x80 ^ ((x >> 8) << 4 | (y >> 8))));
    return image.convertToFormat(format);
}

// distinctColours seen through varying transparency, from clear to opaque.
QImage translucent(int width, int height, QImage::Format format)
{
    // Alpha is 37x + 11y cut to one byte: 0 at (0, 0) and 255 at (6, 3), so a 9 x 8 picture holds
    // clear, opaque and in-between pixels. It is set in plain ARGB32 and converted last, so that a
    // premultiplied format gets its colours scaled by Qt.
    QImage image = distinctColours(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           (image.pixel(x, y) & RGB_MASK) | QRgb((x * 37 + y * 11) & 0xff) << 24);
    return image.convertToFormat(format);
}

// A bitmap file read field by field, independently of the encoder.
struct BmpBytes {
    // Offsets count from the start of the file. The readers do no bounds check, so the bytes must
    // hold at least the 54 bytes of headers.
    QByteArray bytes;

    quint16 u16(int at) const { return qFromLittleEndian<quint16>(bytes.constData() + at); }
    quint32 u32(int at) const { return qFromLittleEndian<quint32>(bytes.constData() + at); }
    qint32 i32(int at) const { return qFromLittleEndian<qint32>(bytes.constData() + at); }
    qint32 width() const { return i32(18); }
    qint32 height() const { return i32(22); }

    // Blue, green, red and the fourth byte of the pixel at (x, y), counted from the top.
    QByteArray pixel(int x, int y) const
    {
        // Rows are stored bottom-up, so the top row comes last. In a 3 x 2 picture pixel (1, 0) is
        // at 54 + (1 * 3 + 1) * 4 = 70. With four bytes a pixel no row needs padding. The cast
        // comes before the multiplication so that it is done in the wider type.
        const qsizetype at = 54 + (qsizetype(height() - 1 - y) * width() + x) * 4;
        return bytes.mid(at, 4);
    }
};

QByteArray bgr0(QRgb c)
{
    // The fourth byte is zero whatever the alpha of the colour. The length is given because a byte
    // array made from the pointer alone would end at the first zero, which may be a colour.
    const char bytes[] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), '\0'};
    return QByteArray(bytes, 4);
}

// The first pixel where |actual| differs from |expected| in red, green or blue; empty if none.
QString firstColourMismatch(const QImage &expected, const QImage &actual)
{
    // The loops run over the expected size, so compare the sizes before calling this. Alpha is
    // masked out, since the bitmap holds none. Returning text rather than a bool lets QCOMPARE
    // with an empty string print the first wrong pixel.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((expected.pixel(x, y) & RGB_MASK) != (actual.pixel(x, y) & RGB_MASK))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y) & RGB_MASK, 6, 16)
                    .arg(expected.pixel(x, y) & RGB_MASK, 6, 16);
    return {};
}

// What stands where the photos folder should be, or above it.
enum class Place {
    Folder,
    LinkToFolder,
    File,
    LinkToFile,
    Nothing,
    LinkToNothing,
    ParentMissing,
    ParentIsAFile,
    ParentReadOnly
};

// Puts |place| at root/fotos (or above it) and returns that path.
QString make(const QTemporaryDir &root, Place place)
{
    // "aparte" is the spare entry beside "fotos": the target of a link, or the parent when the
    // trouble lies one level up. In the last three cases the returned path is not root/fotos, so
    // callers must use the return value.
    const QString folder = root.filePath("fotos");
    const QString aside = root.filePath("aparte");
    switch (place) {
    case Place::Folder:
        QDir().mkdir(folder);
        writeFile(folder + "/Ana.bmp", "foto");
        break;
    case Place::LinkToFolder:
        QDir().mkdir(aside);
        QFile::link(aside, folder);
        break;
    case Place::File:
        writeFile(folder, "no es una carpeta");
        break;
    case Place::LinkToFile:
        writeFile(aside, "no es una carpeta");
        QFile::link(aside, folder);
        break;
    case Place::Nothing:
        break;
    case Place::LinkToNothing:
        // "aparte" is not made here, which leaves the link dangling.
        QFile::link(aside, folder);
        break;
    case Place::ParentMissing:
        // "falta" is not made either, so two levels are missing.
        return root.filePath("falta/fotos");
    case Place::ParentIsAFile:
        writeFile(aside, "no es una carpeta");
        return aside + "/fotos";
    case Place::ParentReadOnly:
        QDir().mkdir(aside);
        // Read and enter stay allowed, so the folder can be listed but nothing can be made in it.
        // The caller has to give the write permission back.
        QFile::setPermissions(aside, QFile::ReadOwner | QFile::ExeOwner);
        return aside + "/fotos";
    }
    return folder;
}

// Shared by the test of what a failed save leaves behind and the test of the language of its
// reason.
enum class Obstacle { FolderIsAFile, FolderMissing, NameTooLong, FolderHasThePhotoName };

// What stands where "fotos" beside the program would be.
enum class Beside {
    Missing,
    Folder,
    LinkToFolder,
    PlainFile,
    DanglingLink,
    NoProgramFolder,
    ReadOnlyFotos,
    ReadOnlyProgramFolder
};

} // namespace

// Declared as meta types so that they can be columns of test data, which QTest stores and fetches
// by type. They sit outside the unnamed namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(std::optional<quint32>)
Q_DECLARE_METATYPE(QImage::Format)
Q_DECLARE_METATYPE(Obstacle)
Q_DECLARE_METATYPE(Beside)
Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(FolderState)
Q_DECLARE_METATYPE(FaultySink::Fault)

class PhotosTest : public QObject
{
    Q_OBJECT
private slots:
    void photosFolderIsBesideTheExecutable_data();
    void photosFolderIsBesideTheExecutable();
    void preparingTheFolderCreatesOnlyAMissingFolder();
    void preparingTheFolderLeavesAnythingAlreadyThere();
    void photosGoBesideTheProgramOnlyWhereTheyCan_data();
    void photosGoBesideTheProgramOnlyWhereTheyCan();
    void installedCopyNeverKeepsPhotosBesideItself_data();
    void installedCopyNeverKeepsPhotosBesideItself();
    void picturesFolderIsMadeOnFirstUse();
    void folderStateSaysWhatStandsThere_data();
    void folderStateSaysWhatStandsThere();
    void missingFolderIsMadeAgainOrTheRealReasonGiven_data();
    void missingFolderIsMadeAgainOrTheRealReasonGiven();

    void fileNameKeepsTheNameAndReplacesWhatFileSystemsRefuse_data();
    void fileNameKeepsTheNameAndReplacesWhatFileSystemsRefuse();
    void everyPhotoLandsDirectlyInTheFolder_data();
    void everyPhotoLandsDirectlyInTheFolder();
    void longNameIsCutAtACharacterToFit_data();
    void longNameIsCutAtACharacterToFit();
    void longestNameSavesAndSavesAgain();

    void bitmapHeadersHoldEveryField_data();
    void bitmapHeadersHoldEveryField();
    void bitmapSizeMustFitTheHeaders_data();
    void bitmapSizeMustFitTheHeaders();
    void everyPixelComesBackFromTheBitmap_data();
    void everyPixelComesBackFromTheBitmap();

    void savingAgainReplacesTheOlderPhoto();
    void errorTextNamesTheFullPathAndEndsWithAFullStop_data();
    void errorTextNamesTheFullPathAndEndsWithAFullStop();
    void failedSaveLeavesEverythingAsItWas_data();
    void failedSaveLeavesEverythingAsItWas();
    void failureAtAnyStepKeepsTheOlderPhoto_data();
    void failureAtAnyStepKeepsTheOlderPhoto();
    void emptyPictureIsAnErrorNotAPhoto_data();
    void emptyPictureIsAnErrorNotAPhoto();

    void reasonsReadInThePlayersLanguage_data();
    void reasonsReadInThePlayersLanguage();
    void failedSavesGiveTheirReasonInSpanish_data();
    void failedSavesGiveTheirReasonInSpanish();
    void reasonsStayAsGivenWhereNoLanguageApplies_data();
    void reasonsStayAsGivenWhereNoLanguageApplies();
    // QTest calls this once, after the last test, so the shared language setup is let go there and
    // not between the tests that use it.
    void cleanupTestCase() { spanish_.reset(); }

private:
    // Set up once, by the first test to need it; false when this system cannot.
    bool spanishReady()
    {
        // The object is kept even when it is not ready, so a setup that failed is not tried again
        // for each row, and whyNot() can still be asked for the reason to skip.
        if (!spanish_)
            spanish_ = std::make_unique<test::SpanishMessages>();
        return spanish_->ready();
    }
    std::unique_ptr<test::SpanishMessages> spanish_;
};

// ---- the folder -------------------------------------------------------------------------

void PhotosTest::photosFolderIsBesideTheExecutable_data()
{
    QTest::addColumn<QString>("exeDir");
    QTest::addColumn<QString>("expected");

    const QString sep = QDir::separator();
    QTest::newRow("plain") << "/opt/cromadix"
                           << "/opt/cromadix" + sep + "fotos";
    // The separator already there is used and not doubled; the root folder below is the shortest
    // case of the same rule.
    QTest::newRow("trailing separator") << "/opt/cromadix/"
                                        << "/opt/cromadix/fotos";
    QTest::newRow("root") << "/"
                          << "/fotos";
    QTest::newRow("blanks and accents") << "/home/José Ñ/juegos"
                                        << "/home/José Ñ/juegos" + sep + "fotos";
}

void PhotosTest::photosFolderIsBesideTheExecutable()
{
    QFETCH(QString, exeDir);
    QFETCH(QString, expected);
    QCOMPARE(photosFolderPath(exeDir), expected);
}

void PhotosTest::preparingTheFolderCreatesOnlyAMissingFolder()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());

    const QString folder = photosFolderPath(root.path());
    // The call returns nothing to check, so the test looks at the disk.
    preparePhotosFolder(folder);
    QVERIFY(QFileInfo(folder).isDir());

    // One level only: a folder under a missing parent is not made, parent included.
    const QString deep = photosFolderPath(root.filePath("falta"));
    preparePhotosFolder(deep);
    QVERIFY(!QFileInfo::exists(root.filePath("falta")));
    // The full listing shows that no other entry was left in the root, not only that "falta" is
    // absent.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"fotos"});
}

void PhotosTest::preparingTheFolderLeavesAnythingAlreadyThere()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());

    // A folder with a photo in it.
    const QString folder = root.filePath("fotos");
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(writeFile(folder + "/Ana.bmp", "foto"));
    // A plain file where a folder should be.
    const QString file = root.filePath("archivo");
    QVERIFY(writeFile(file, "no es una carpeta"));
    // A link to a folder counts as the folder.
    const QString link = root.filePath("enlace");
    QVERIFY(QFile::link(folder, link));
    // A dangling link: nothing can be made there either.
    const QString dangling = root.filePath("roto");
    QVERIFY(QFile::link(root.filePath("nada"), dangling));

    // The snapshot maps each path to its content, so a changed photo, a replaced file and a new
    // entry would all show in one comparison.
    const auto before = snapshot(root.path());
    for (const QString &path : {folder, file, link, dangling})
        preparePhotosFolder(path);
    QCOMPARE(snapshot(root.path()), before);
    // Checked apart from the snapshot: a link swapped for a real folder is the change that matters
    // here.
    QVERIFY(QFileInfo(link).isSymLink());
}

void PhotosTest::photosGoBesideTheProgramOnlyWhereTheyCan_data()
{
    QTest::addColumn<Beside>("beside");
    // False means that the photos stay in "fotos" beside the program; true means that they go to a
    // folder inside the pictures folder.
    QTest::addColumn<bool>("inPictures");

    QTest::newRow("missing, made there") << Beside::Missing << false;
    QTest::newRow("a folder") << Beside::Folder << false;
    QTest::newRow("a link to a folder") << Beside::LinkToFolder << false;
    QTest::newRow("a plain file") << Beside::PlainFile << true;
    QTest::newRow("a dangling link") << Beside::DanglingLink << true;
    QTest::newRow("no program folder") << Beside::NoProgramFolder << true;
    QTest::newRow("read-only fotos") << Beside::ReadOnlyFotos << true;
    QTest::newRow("read-only program folder") << Beside::ReadOnlyProgramFolder << true;
}

void PhotosTest::photosGoBesideTheProgramOnlyWhereTheyCan()
{
    QFETCH(Beside, beside);
    QFETCH(bool, inPictures);
    // Permission bits do not stop root, so under such a user the read-only rows would prove
    // nothing. The row is handed to a run as a plain user before anything is made here, and the
    // rest of this function is skipped.
    if ((beside == Beside::ReadOnlyFotos || beside == Beside::ReadOnlyProgramFolder) &&
        test::permissionBitsStopNoOne())
        return test::runThisCaseAsPlainUser();

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir dir(root.path());
    // "otra" is the real folder that the link case points to.
    QVERIFY(dir.mkdir("juego") && dir.mkdir("otra"));
    const QString exeDir = dir.filePath("juego");
    const QString fotos = dir.filePath("juego/fotos");
    const QString pictures = dir.filePath("Imágenes"); // missing, as in a fresh home
    // Reading and entering stay allowed; only writing is taken away, so the folder still exists
    // for every other check.
    const auto readOnly = [](const QString &path) {
        return QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    };
    // A failed check returns early, so the permissions are restored by a guard. It is declared
    // after root and therefore runs before the temporary folder is removed, which needs write
    // access to empty it. Paths that do not exist in a given row are simply not changed.
    const auto restore = qScopeGuard([&] {
        for (const QString &path : {exeDir, fotos})
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    switch (beside) {
    case Beside::Missing:
        break;
    case Beside::Folder:
        QVERIFY(dir.mkdir("juego/fotos"));
        break;
    case Beside::LinkToFolder:
        QVERIFY(QFile::link(dir.filePath("otra"), fotos));
        break;
    case Beside::PlainFile:
        QVERIFY(writeFile(fotos, "no es una carpeta"));
        break;
    case Beside::DanglingLink:
        QVERIFY(QFile::link(dir.filePath("nada"), fotos));
        break;
    case Beside::NoProgramFolder:
        // The folder is still empty at this point, so rmdir can remove it. The path in exeDir then
        // leads nowhere.
        QVERIFY(dir.rmdir("juego"));
        break;
    case Beside::ReadOnlyFotos:
        QVERIFY(dir.mkdir("juego/fotos") && readOnly(fotos));
        break;
    case Beside::ReadOnlyProgramFolder:
        QVERIFY(readOnly(exeDir));
        break;
    }
    // Names the folder that must refuse writing in the two read-only rows and is empty in the
    // others. Testing it first separates a machine where the lock does not hold from a wrong
    // choice of folder.
    const QString lockedOut = beside == Beside::ReadOnlyFotos           ? fotos
                              : beside == Beside::ReadOnlyProgramFolder ? exeDir
                                                                        : QString();
    QVERIFY2(lockedOut.isEmpty() || !QFileInfo(lockedOut).isWritable(),
             "this user may write into a read-only folder");

    // Taken after the setup, so a difference can only come from choosePhotosFolder.
    const auto before = snapshot(root.path());
    const PhotosFolder chosen = choosePhotosFolder(exeDir, pictures);
    QCOMPARE(chosen.inPictures, inPictures);
    if (inPictures) {
        // The folder in the pictures is only named here. Making it is left to
        // makeFolderOnFirstUse, so a player who never saves a photo gets no empty folder.
        QCOMPARE(chosen.path, pictures + "/Cromadix");
        QCOMPARE(snapshot(root.path()), before); // nothing made, nothing touched
    } else {
        QCOMPARE(chosen.path, fotos);
        // In the "missing" row nothing made this folder before, so choosePhotosFolder must have
        // made it itself.
        QVERIFY(QFileInfo(fotos).isDir());
    }
}

void PhotosTest::installedCopyNeverKeepsPhotosBesideItself_data()
{
    QTest::addColumn<QString>("program"); // under a scratch root; "usr" stands for the system's
    QTest::addColumn<bool>("inPictures");
    QTest::newRow("the system folder itself") << "usr" << true;
    QTest::newRow("below it") << "usr/games" << true;
    QTest::newRow("deep below it") << "usr/local/lib/cromadix/bin" << true;
    // "enlace" is a link to usr, so its path does not begin with the system folder's. The answer
    // is right only if links are resolved before the comparison.
    QTest::newRow("reached through a link") << "enlace/games" << true;
    // "usrx" begins with the letters of "usr" but is a different folder, so the comparison has to
    // stop at whole path components.
    QTest::newRow("a name that only starts like it") << "usrx/games" << false;
    QTest::newRow("a build folder") << "src/cromadix/build/ui" << false;
}

void PhotosTest::installedCopyNeverKeepsPhotosBesideItself()
{
    QFETCH(QString, program);
    QFETCH(bool, inPictures);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const char *folder :
         {"usr/games", "usr/local/lib/cromadix/bin", "usrx/games", "src/cromadix/build/ui"})
        QVERIFY(QDir(root.path()).mkpath(folder));
    QVERIFY(QFile::link(root.filePath("usr"), root.filePath("enlace")));
    const QString exeDir = root.filePath(program);
    const QString pictures = root.filePath("Imágenes");
    // The list is passed in, so the scratch folder plays the part of /usr and the result does not
    // depend on where the real system keeps its programs.
    const QStringList system{root.filePath("usr")};

    // Every folder here may be written, as /usr/games may by root.
    const auto before = snapshot(root.path());
    // Since nothing here is locked, only the system list can send the photos to the pictures
    // folder. A test of write permission alone would keep them beside the program.
    const PhotosFolder chosen = choosePhotosFolder(exeDir, pictures, system);
    QCOMPARE(chosen.inPictures, inPictures);
    if (inPictures) {
        QCOMPARE(chosen.path, pictures + "/Cromadix");
        QCOMPARE(snapshot(root.path()), before);
    } else {
        QCOMPARE(chosen.path, exeDir + "/fotos");
    }

    // The real list: all of /usr, and the folder this build installs the program into.
    const QStringList real = systemProgramFolders();
    QVERIFY(isWithin(QStringLiteral("/usr/games"), real));
    QVERIFY(isWithin(QStringLiteral("/usr/local/bin"), real));
    // Holds even for the rows under the scratch "usr": it is a different folder from the real one,
    // although the last part of the path is the same.
    QVERIFY(!isWithin(root.filePath(program), real));
}

void PhotosTest::picturesFolderIsMadeOnFirstUse()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Neither the pictures folder nor ours exists yet.
    const PhotosFolder folder{root.filePath("Imágenes/Cromadix"), true};
    // Two levels are missing, and both must be made. This differs from preparePhotosFolder, which
    // makes one level and leaves a missing parent alone.
    makeFolderOnFirstUse(folder);
    QVERIFY(QFileInfo(folder.path).isDir());
    // Later uses leave it and what it holds alone.
    QVERIFY(writeFile(folder.path + "/Ana.bmp", "foto"));
    const auto before = snapshot(root.path());
    // The call may come before every save, so on an existing folder it must change nothing.
    makeFolderOnFirstUse(folder);
    QCOMPARE(snapshot(root.path()), before);
}

void PhotosTest::folderStateSaysWhatStandsThere_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<FolderState>("state");
    QTest::newRow("a folder") << Place::Folder << FolderState::Folder;
    // Links are followed: the state is that of what the link leads to.
    QTest::newRow("a link to a folder") << Place::LinkToFolder << FolderState::Folder;
    QTest::newRow("a file") << Place::File << FolderState::NotAFolder;
    QTest::newRow("a link to a file") << Place::LinkToFile << FolderState::NotAFolder;
    QTest::newRow("nothing") << Place::Nothing << FolderState::Missing;
    // A dangling link counts as Missing, like an empty place, yet recreateMissingFolder leaves the
    // link as it is.
    QTest::newRow("a link to nothing") << Place::LinkToNothing << FolderState::Missing;
    QTest::newRow("nothing, nor above") << Place::ParentMissing << FolderState::Missing;
}

void PhotosTest::folderStateSaysWhatStandsThere()
{
    QFETCH(Place, place);
    QFETCH(FolderState, state);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QCOMPARE(folderState(make(root, place)), state);
}

void PhotosTest::missingFolderIsMadeAgainOrTheRealReasonGiven_data()
{
    QTest::addColumn<Place>("place");
    // Zero means that there is nothing to report. It does not mean that a folder was made, which
    // is why that has its own column.
    QTest::addColumn<int>("error"); // what creating it again reports
    QTest::addColumn<bool>("made");

    // The one row in which something is made: the place is empty and its parent may be written.
    QTest::newRow("removed") << Place::Nothing << 0 << true;
    QTest::newRow("still there") << Place::Folder << 0 << false;
    QTest::newRow("a link to a folder") << Place::LinkToFolder << 0 << false;
    // Something else stands there: left alone, and the save says what.
    QTest::newRow("a file") << Place::File << 0 << false;
    QTest::newRow("a link to nothing") << Place::LinkToNothing << 0 << false;
    // One level only, and the real reason when it cannot be made.
    QTest::newRow("the folder above missing") << Place::ParentMissing << ENOENT << false;
    // The path goes through a plain file, which the system reports differently from a missing
    // parent.
    QTest::newRow("the folder above is a file") << Place::ParentIsAFile << ENOTDIR << false;
    QTest::newRow("the folder above is read-only") << Place::ParentReadOnly << EACCES << false;
}

void PhotosTest::missingFolderIsMadeAgainOrTheRealReasonGiven()
{
    QFETCH(Place, place);
    QFETCH(int, error);
    QFETCH(bool, made);
    if (place == Place::ParentReadOnly && test::permissionBitsStopNoOne())
        return test::runThisCaseAsPlainUser();

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = make(root, place);
    const auto before = snapshot(root.path());

    // The result is stored and compared later, because the permissions must be restored first and
    // a failed comparison would return at once.
    const int reported = recreateMissingFolder(path);
    // The parent of the path is the folder that make() locked.
    if (place == Place::ParentReadOnly)
        QFile::setPermissions(QFileInfo(path).path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(reported, error);
    if (made) {
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(path).isEmpty());
        auto after = snapshot(root.path());
        // With the new folder taken out, the rest must match what stood there before, so the call
        // touched nothing else.
        after.remove("fotos");
        QCOMPARE(after, before);
    } else {
        QCOMPARE(snapshot(root.path()), before);
    }
}

// ---- file names -------------------------------------------------------------------------

void PhotosTest::fileNameKeepsTheNameAndReplacesWhatFileSystemsRefuse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // An underscore, the stamp of winStamp() and the extension follow each name, so the rows
    // differ only in the name part.
    const QString s = "_21-02-13_18.05.09.bmp";
    QTest::newRow("plain") << "Ana"
                           << "Ana" + s;
    // With no name the file name starts at the underscore, and the stamp still tells one photo
    // from another.
    QTest::newRow("empty") << "" << s;
    QTest::newRow("blanks around kept") << "  Ana María "
                                        << "  Ana María " + s;
    QTest::newRow("accents and eñe") << "José Ñoño Güell"
                                     << "José Ñoño Güell" + s;
    QTest::newRow("outside the BMP kept") << "Ana 😀"
                                          << "Ana 😀" + s;
    QTest::newRow("folder") << "a/b"
                            << "a_b" + s;
    QTest::newRow("dot dot") << ".."
                             << "__" + s;
    QTest::newRow("dot") << "."
                         << "_" + s;
    QTest::newRow("leading dots would hide the file") << "...Ana"
                                                      << "___Ana" + s;
    // The blank comes first, so these dots are not leading ones and stay.
    QTest::newRow("other dots kept") << " .Ana..M."
                                     << " .Ana..M." + s;
    // The two leading dots and both slashes are replaced, while the dots in the middle stay: "__",
    // "_", "..", "_", "x". Without a slash they cannot lead to another folder.
    QTest::newRow("climbing out") << "../../x"
                                  << "___.._x" + s;
    QTest::newRow("absolute") << "/etc/passwd"
                              << "_etc_passwd" + s;
    QTest::newRow("drive and backslash") << "C:\\x"
                                         << "C__x" + s;
    QTest::newRow("refused by Windows") << "a*b?c\"d<e>f|g"
                                        << "a_b_c_d_e_f_g" + s;
    QTest::newRow("tab newline 1 127") << "a\tb\nc\x01\x7f"
                                       << "a_b_c__" + s;
    // Built from a QChar because a string literal read as C text would end at the NUL.
    QTest::newRow("NUL") << QString(QChar(0)) + "x"
                         << "_x" + s;
    QTest::newRow("C1 control") << QString(QChar(0x85)) + "x"
                                << "_x" + s;
    // Half of a surrogate pair has no UTF-8 form, so it cannot go into a file name unchanged. The
    // complete pair in the smiley row above is kept.
    QTest::newRow("lone high surrogate") << QString(QChar(0xd83d)) + "x"
                                         << "_x" + s;
    QTest::newRow("lone low surrogate at the end") << "x" + QString(QChar(0xde00)) << "x_" + s;
    // Low before high does not form a pair, so each half is replaced on its own.
    QTest::newRow("surrogates in the wrong order")
        << QString(QChar(0xde00)) + QChar(0xd83d) << "__" + s;
    // Each bidirectional control, which would show "x<control>exe.pdb" as if it ended in ".exe".
    for (const char16_t c :
         {0x202a, 0x202b, 0x202c, 0x202d, 0x202e, 0x2066, 0x2067, 0x2068, 0x2069})
        QTest::addRow("bidirectional control U+%04X", unsigned(c))
            << "x" + QString(QChar(c)) + "exe.pdb"
            << "x_exe.pdb" + s;
    // The marks beside them only set a direction: kept.
    QTest::newRow("left-to-right and right-to-left marks")
        << QString::fromUtf16(u"\u200fAna\u200e") << QString::fromUtf16(u"\u200fAna\u200e") + s;
}

void PhotosTest::fileNameKeepsTheNameAndReplacesWhatFileSystemsRefuse()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);

    const QString fileName = photoFileName(name, winStamp());
    QCOMPARE(fileName, expected);
    // Both sizes count UTF-16 units, so a kept pair counts as two on either side.
    QCOMPARE(safeNamePart(name).size(), name.size()); // one '_' for each character replaced
    // A stray surrogate would come back from UTF-8 as a replacement character, so this proves that
    // the name survives being written to disk.
    QCOMPARE(QString::fromUtf8(fileName.toUtf8()), fileName);
}

void PhotosTest::everyPhotoLandsDirectlyInTheFolder_data()
{
    // The same names are used again, this time with a real save, so a new row for one test covers
    // both.
    fileNameKeepsTheNameAndReplacesWhatFileSystemsRefuse_data();
}

void PhotosTest::everyPhotoLandsDirectlyInTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath("fotos");
    QVERIFY(QDir().mkdir(folder));

    const QString path = photoFilePath(folder, name, winStamp());
    const QFileInfo info(path);
    // This is what a name such as "../../x" would break: the parent must be exactly the photos
    // folder, neither above nor below it.
    QCOMPARE(info.absolutePath(), folder);
    QVERIFY(!info.fileName().contains(u'/') && !info.fileName().contains(u'\\'));
    QVERIFY(info.fileName() != "." && info.fileName() != "..");

    const QImage image = distinctColours(3, 2);
    savePhoto(image, path);
    // The whole tree is compared, so a photo written elsewhere, a subfolder or a temporary file
    // left behind would fail the test too.
    QCOMPARE(snapshot(root.path()),
             (QMap<QString, QByteArray>{{"fotos", "<folder>"},
                                        {"fotos/" + expected, encodeBmp32(image)}}));
}

void PhotosTest::longNameIsCutAtACharacterToFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("namePart"); // what is left of the name

    // The stamp and the extension take 22 bytes: 226 are left of the 248 a photo may take.
    const QString a226(226, u'a');
    QTest::newRow("fits exactly") << a226 << 248 << a226;
    QTest::newRow("one byte over") << a226 + "b" << 248 << a226;
    QTest::newRow("300 letters") << QString(300, u'x') << 248 << QString(226, u'x');
    // Two bytes each, so 226 / 2 = 113 letters fit.
    QTest::newRow("two-byte letters") << QString(200, u'ñ') << 248 << QString(113, u'ñ');
    // 225 bytes are used and one is left, but ñ needs two, so it goes as a whole and the byte
    // stays unused.
    QTest::newRow("a two-byte letter that would cross the limit")
        << QString(225, u'a') + "ñ" << 248 << QString(225, u'a');
    const QString face = QStringLiteral("😀"); // a surrogate pair, four bytes
    // Four bytes each: 56 take 224 bytes, and the two bytes left cannot hold half of the next.
    QTest::newRow("pairs never split") << face.repeated(100) << 248 << face.repeated(56);
    // Where Qt's character finder stops inside the pair that follows a Myanmar letter.
    QTest::newRow("a pair after a Myanmar letter never split")
        << QString(221, u'a') + QStringLiteral("\u1004😀") << 248
        << QString(221, u'a') + QStringLiteral("\u1004");
    const QString accented = QStringLiteral("e\u0301"); // e and a combining accent, three bytes
    // 75 groups take 225 bytes. The next "e" alone would fill the last byte, but it would lose its
    // accent, so it is dropped as well.
    QTest::newRow("a letter stays with its accent")
        << accented.repeated(100) << 248 << accented.repeated(75);
    // The replacement comes before the count: "..a/" becomes the four bytes "__a_", which leaves
    // 222 for the letters.
    QTest::newRow("replaced characters count as '_'")
        << "..a/" + QString(300, u'b') << 248 << "__a_" + QString(222, u'b');
    // 30 - 22 leaves eight bytes. "Ana Mar" takes seven and "í" needs two, so the cut falls before
    // it.
    QTest::newRow("a smaller file system") << "Ana María" << 30 << "Ana Mar";
    QTest::newRow("no room for the name") << "Ana" << 22 << "";
    // The stamp and the extension are never shortened, so here the result is longer than the limit
    // asked for.
    QTest::newRow("not even for the stamp") << "Ana" << 10 << "";
}

void PhotosTest::longNameIsCutAtACharacterToFit()
{
    QFETCH(QString, name);
    QFETCH(int, maxBytes);
    QFETCH(QString, namePart);

    const QString tail = "_" + winStamp() + ".bmp";
    const QString fileName = photoFileName(name, winStamp(), maxBytes);
    QCOMPARE(fileName, namePart + tail);
    // The limit can only hold when the fixed tail fits in it, which the row with 10 bytes rules
    // out.
    if (tail.toUtf8().size() <= maxBytes)
        QVERIFY(fileName.toUtf8().size() <= maxBytes);
}

void PhotosTest::longestNameSavesAndSavesAgain()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The letters ñ take 226 bytes, exactly the room in a budget of 248. The plain letters after
    // them would fill a larger budget one byte at a time.
    const QString name = QString(113, u'ñ') + QString(200, u'a');
    const QString path = photoFilePath(root.path(), name, winStamp());
    const QString fileName = QFileInfo(path).fileName();

    // The second save replaces the first through a temporary name, which must fit too.
    savePhoto(distinctColours(3, 2), path);
    // The sides are swapped, so the bytes differ from the first photo and an older file left in
    // place would be noticed.
    const QImage newer = distinctColours(2, 3);
    savePhoto(newer, path);
    QCOMPARE(snapshot(root.path()), (QMap<QString, QByteArray>{{fileName, encodeBmp32(newer)}}));
    // Shows that the name uses its budget to the last byte, so the two saves really ran at the
    // limit.
    QCOMPARE(fileName.toUtf8().size(), photoNameBudget(root.path()));
}

// ---- the bitmap -------------------------------------------------------------------------

void PhotosTest::bitmapHeadersHoldEveryField_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<quint32>("fileSize");

    // 54 + 596 * 724 * 4 = 1,726,070 bytes, the size of a real photo of the window.
    QTest::newRow("the game window 596 x 724") << distinctColours(596, 724) << 1'726'070u;
    QTest::newRow("3 x 2") << distinctColours(3, 2) << 54u + 24u;
    QTest::newRow("1 x 1") << distinctColours(1, 1) << 58u;
    // The encoder answers a null picture with headers alone. Refusing such a picture is therefore
    // the task of savePhoto, not of the encoder.
    QTest::newRow("null picture") << QImage() << 54u;
}

void PhotosTest::bitmapHeadersHoldEveryField()
{
    QFETCH(QImage, image);
    QFETCH(quint32, fileSize);

    const BmpBytes bmp{encodeBmp32(image)};
    QCOMPARE(quint32(bmp.bytes.size()), fileSize);

    // File header.
    QCOMPARE(bmp.bytes.left(2), QByteArray("BM"));
    // The size written in the header must agree with the real length checked above.
    QCOMPARE(bmp.u32(2), fileSize);
    QCOMPARE(bmp.u16(6), quint16(0));
    QCOMPARE(bmp.u16(8), quint16(0));
    // The pixels start right after the 14 bytes of the file header and the 40 of the info header.
    QCOMPARE(bmp.u32(10), 54u);
    // Info header.
    QCOMPARE(bmp.u32(14), 40u);
    QCOMPARE(bmp.i32(18), image.width());
    QCOMPARE(bmp.i32(22), image.height()); // positive: bottom-up rows
    QCOMPARE(bmp.u16(26), quint16(1));
    // 32 bits a pixel make each row a multiple of four bytes, so the format asks for no padding.
    QCOMPARE(bmp.u16(28), quint16(32));
    // Zero means uncompressed pixels. The zeros further down leave the resolution and the colour
    // table unset.
    QCOMPARE(bmp.u32(30), 0u);
    QCOMPARE(bmp.u32(34), quint32(image.width() * image.height() * 4));
    QCOMPARE(bmp.i32(38), 0);
    QCOMPARE(bmp.i32(42), 0);
    QCOMPARE(bmp.u32(46), 0u);
    QCOMPARE(bmp.u32(50), 0u);
}

void PhotosTest::bitmapSizeMustFitTheHeaders_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<std::optional<quint32>>("expected");

    using Size = std::optional<quint32>;
    QTest::newRow("the game window") << 596 << 724 << Size(1'726'070u);
    QTest::newRow("nothing") << 0 << 0 << Size(54u);
    // 32767 * 32768 * 4 + 54 = 4,294,836,278, just under the 4,294,967,295 that the 32-bit size
    // field can hold.
    QTest::newRow("largest that fits") << 32767 << 32768 << Size(4'294'836'278u);
    // One more column makes the pixels alone 2^32 bytes, one more than the field can hold.
    QTest::newRow("4 GiB of pixels") << 32768 << 32768 << Size();
    // The product of the sides is already 2^32. In 32-bit arithmetic it would wrap to 0 and pass
    // for an empty picture, so the size has to be worked out in a wider type.
    QTest::newRow("past 32 bits in the product") << 65536 << 65536 << Size();
    QTest::newRow("negative width") << -1 << 5 << Size();
}

void PhotosTest::bitmapSizeMustFitTheHeaders()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(std::optional<quint32>, expected);
    QCOMPARE(bmp32FileSize(width, height), expected);
}

void PhotosTest::everyPixelComesBackFromTheBitmap_data()
{
    QTest::addColumn<QImage>("image");

    QTest::newRow("3 x 2") << distinctColours(3, 2);
    // Starts from three bytes a pixel, so the encoder has to convert and cannot copy the rows as
    // they are.
    QTest::newRow("2 x 3 from 24-bit") << distinctColours(2, 3, QImage::Format_RGB888);
    QTest::newRow("5 x 4 from an opaque window grab")
        << distinctColours(5, 4, QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("9 x 8 translucent") << translucent(9, 8, QImage::Format_ARGB32);
    QTest::newRow("9 x 8 translucent premultiplied")
        << translucent(9, 8, QImage::Format_ARGB32_Premultiplied);
    // Both sides pass 256, so the high parts of x and y, held in blue, take part. A mix-up of
    // pixels 256 apart would show only here.
    QTest::newRow("596 x 724 gradient") << distinctColours(596, 724);
}

void PhotosTest::everyPixelComesBackFromTheBitmap()
{
    QFETCH(QImage, image);

    const BmpBytes bmp{encodeBmp32(image)};
    // Done after encoding, so that encodeBmp32 gets the picture in its original format and does
    // the conversion itself.
    image.convertTo(QImage::Format_RGB32); // the colours the bitmap must hold
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (bmp.pixel(x, y) != bgr0(image.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): bytes %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(bmp.pixel(x, y).toHex(' '))
                                     .arg(bgr0(image.pixel(x, y)).toHex(' '))));

    // Other readers see the same picture.
    const QImage loaded = QImage::fromData(bmp.bytes, "BMP");
    // Must come before the colours, because firstColourMismatch reads the loaded picture at every
    // position of the expected one.
    QCOMPARE(loaded.size(), image.size());
    QCOMPARE(firstColourMismatch(image, loaded), QString());
}

// ---- saving -----------------------------------------------------------------------------

void PhotosTest::savingAgainReplacesTheOlderPhoto()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // winStamp() does not change, so both saves below aim at this one path.
    const QString path = photoFilePath(root.path(), "Ana", winStamp());

    savePhoto(distinctColours(4, 3), path);
    const QImage newer = distinctColours(3, 4);
    savePhoto(newer, path);

    // Exactly one file with exactly the newer bytes: no second copy, no temporary file and no
    // remains of the older photo.
    QCOMPARE(snapshot(root.path()),
             (QMap<QString, QByteArray>{{QFileInfo(path).fileName(), encodeBmp32(newer)}}));
}

void PhotosTest::errorTextNamesTheFullPathAndEndsWithAFullStop_data()
{
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("expected");

    const QString path = "/x/fotos/Ana_21-02-13_18.05.09.bmp";
    QTest::newRow("system reason")
        << path << "No such file or directory"
        << "No se puede guardar la foto \"" + path + "\". No such file or directory.";
    // The blank at the end is trimmed before the full stop is looked for, so the sentence does not
    // end in two.
    QTest::newRow("reason with its own full stop")
        << path << "Disco lleno. "
        << "No se puede guardar la foto \"" + path + "\". Disco lleno.";
    // Without a reason the sentence would break off after the path, so a fixed phrase takes its
    // place.
    QTest::newRow("no reason") << path << ""
                               << "No se puede guardar la foto \"" + path +
                                      "\". Error desconocido.";
    // The path is completed from the current folder, so the player can find the place whatever
    // folder the program was started in.
    QTest::newRow("relative path made full")
        << "fotos/Ana.bmp"
        << "Not a directory"
        << "No se puede guardar la foto \"" + QDir::toNativeSeparators(QDir::currentPath()) +
               QDir::separator() + "fotos" + QDir::separator() + "Ana.bmp\". Not a directory.";
}

void PhotosTest::errorTextNamesTheFullPathAndEndsWithAFullStop()
{
    QFETCH(QString, filePath);
    QFETCH(QString, reason);
    QFETCH(QString, expected);

    const PhotoError error(filePath, reason);
    QCOMPARE(error.text(), expected);
    // what() carries the same text as UTF-8, so code that catches only std::exception still shows
    // the accents.
    QCOMPARE(QString::fromUtf8(error.what()), expected);
}

void PhotosTest::failedSaveLeavesEverythingAsItWas_data()
{
    QTest::addColumn<Obstacle>("obstacle");

    QTest::newRow("folder replaced by a plain file") << Obstacle::FolderIsAFile;
    QTest::newRow("folder missing") << Obstacle::FolderMissing;
    QTest::newRow("name too long for the file system") << Obstacle::NameTooLong;
    QTest::newRow("a folder has the photo's name") << Obstacle::FolderHasThePhotoName;
}

// Every obstacle here stops root as well as anyone else.
void PhotosTest::failedSaveLeavesEverythingAsItWas()
{
    QFETCH(Obstacle, obstacle);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = photosFolderPath(root.path());
    QString name = "Ana";
    switch (obstacle) {
    case Obstacle::FolderIsAFile:
        QVERIFY(writeFile(folder, "no es una carpeta"));
        break;
    // Nothing is made, and savePhoto must not make the folder itself: the comparison at the end
    // would show it.
    case Obstacle::FolderMissing:
        break;
    case Obstacle::NameTooLong:
        QVERIFY(QDir().mkdir(folder));
        name = QString(300, u'a');
        break;
    case Obstacle::FolderHasThePhotoName:
        // A folder stands under the photo's exact name. The file inside it shows whether the save
        // removed or emptied that folder.
        QVERIFY(QDir().mkpath(photoFilePath(folder, name, winStamp())));
        QVERIFY(writeFile(photoFilePath(folder, name, winStamp()) + "/dentro", "intacto"));
        break;
    }
    // A file name longer than any file system takes, given straight to the saver.
    const QString path = obstacle == Obstacle::NameTooLong
                             ? folder + "/" + name + "_" + winStamp() + ".bmp"
                             : photoFilePath(folder, name, winStamp());
    const auto before = snapshot(root.path());

    try {
        savePhoto(distinctColours(3, 2), path);
        // Reached only if savePhoto returned without throwing, which would tell the player that a
        // photo exists when none does.
        QFAIL("saved where it cannot be saved");
    } catch (const PhotoError &error) {
        QVERIFY2(error.text().contains("\"" + QFileInfo(path).absoluteFilePath() + "\""),
                 qPrintable(error.text()));
        QVERIFY2(error.text().endsWith(u'.') && !error.text().endsWith(".."),
                 qPrintable(error.text()));
        // An empty reason would be hidden by the fixed phrase in the text, so it is checked on its
        // own.
        QVERIFY2(!error.reason().isEmpty(), qPrintable(error.text()));
    }
    QCOMPARE(snapshot(root.path()), before);

    // Nothing is stuck: a good save right after works.
    const QString good = root.filePath("buena.bmp");
    savePhoto(distinctColours(3, 2), good);
    QCOMPARE(readAll(good), encodeBmp32(distinctColours(3, 2)));
}

void PhotosTest::failureAtAnyStepKeepsTheOlderPhoto_data()
{
    using Step = FaultySink::Step;
    QTest::addColumn<FaultySink::Fault>("fault");
    QTest::addColumn<qint64>("chunk"); // the most bytes a write takes

    // With no limit the sink can take the whole picture in one write.
    const qint64 whole = std::numeric_limits<qint64>::max();
    const auto row = [](const char *tag, FaultySink::Fault fault, qint64 chunk) {
        QTest::newRow(tag) << fault << chunk;
    };
    row("creating the temporary file", {Step::Open, QStringLiteral("Permission denied")}, whole);
    row("writing", {Step::Write, QStringLiteral("Input/output error")}, whole);
    row("writing takes no byte", {Step::Write, QStringLiteral("Input/output error"), 1, true},
        whole);
    // The 50 x 40 picture takes 54 + 8000 = 8054 bytes, so at 1000 bytes a write it cannot go out
    // in one piece, and the fault comes with the work partly done.
    row("disk full halfway", {Step::Write, QStringLiteral("No space left on device"), 2}, 1000);
    row("flushing", {Step::Flush, QStringLiteral("Input/output error")}, whole);
    row("renaming over the older photo", {Step::Commit, QStringLiteral("Device or resource busy")},
        whole);
}

void PhotosTest::failureAtAnyStepKeepsTheOlderPhoto()
{
    QFETCH(FaultySink::Fault, fault);
    QFETCH(qint64, chunk);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = photoFilePath(root.path(), "Ana", winStamp());
    // Saved without a fault, so there is an older photo to lose.
    savePhoto(distinctColours(2, 2), path);
    const auto before = snapshot(root.path());

    FaultySink sink(fault, chunk);
    try {
        // A larger picture under the same path: if any of it reached the final name, the snapshot
        // would differ.
        savePhoto(distinctColours(50, 40), path, sink);
        QFAIL("the fault went unnoticed");
    } catch (const PhotoError &error) {
        QVERIFY2(error.text().contains("\"" + path + "\""), qPrintable(error.text()));
        // The reason must be the one of the step that failed. An error met later, while cleaning
        // up, must not replace it.
        QCOMPARE(error.reason(), fault.reason);
        QVERIFY2(error.text().endsWith(fault.reason + QLatin1Char('.')), qPrintable(error.text()));
    }
    QCOMPARE(snapshot(root.path()), before);
    // Where the temporary file has no name (O_TMPFILE on Linux) the listing cannot show a
    // leftover, so check that savePhoto let it go.
    QCOMPARE(sink.discards(), 1);
}

// ---- the reason, in the player's language ----------------------------------------------

void PhotosTest::reasonsReadInThePlayersLanguage_data()
{
    QTest::addColumn<int>("error");
    // An empty value stands for a variable that is not set.
    QTest::addColumn<QByteArray>("chosen"); // LANG
    // Qt translates the first three itself; the C library gives the others.
    QTest::newRow("permission denied") << EACCES << QByteArray("es_ES.UTF-8");
    QTest::newRow("no such file") << ENOENT << QByteArray("es_ES.UTF-8");
    QTest::newRow("disk full") << ENOSPC << QByteArray("es_ES.UTF-8");
    QTest::newRow("not a folder") << ENOTDIR << QByteArray("es_ES.UTF-8");
    QTest::newRow("read-only") << EROFS << QByteArray("es_ES.UTF-8");
    QTest::newRow("name too long") << ENAMETOOLONG << QByteArray("es_ES.UTF-8");
    QTest::newRow("input/output") << EIO << QByteArray("es_ES.UTF-8");
    // No locale chosen: the game's Spanish.
    QTest::newRow("not a folder, LANG=C") << ENOTDIR << QByteArray("C");
    QTest::newRow("not a folder, LANG=C.UTF-8") << ENOTDIR << QByteArray("C.UTF-8");
    QTest::newRow("name too long, LANG unset") << ENAMETOOLONG << QByteArray();
}

void PhotosTest::reasonsReadInThePlayersLanguage()
{
    QFETCH(int, error);
    QFETCH(QByteArray, chosen);
    if (!spanishReady())
        QSKIP(qPrintable(spanish_->whyNot()));
    // The lookup is passed in, so only LANG has a value here and the variables of the machine that
    // runs the tests play no part. Rows with C, C.UTF-8 or nothing still have to end up in
    // Spanish.
    const QByteArray locale = gameLocale("LC_MESSAGES", [&chosen](const char *name) {
        return qstrcmp(name, "LANG") == 0 ? chosen : QByteArray();
    });
    // What Qt writes, whatever language the process itself is in.
    const QString reason = playerReason(qt_error_string(error), locale);
    QCOMPARE(reason, spanish_->spanish(error));
    // Without this check the test would also pass on a system where both languages give the same
    // text and nothing was translated.
    QVERIFY2(reason != spanish_->english(error), qPrintable(reason));
}

void PhotosTest::failedSavesGiveTheirReasonInSpanish_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<int>("error");
    QTest::newRow("folder replaced by a plain file") << Obstacle::FolderIsAFile << ENOTDIR;
    QTest::newRow("folder missing") << Obstacle::FolderMissing << ENOENT;
    QTest::newRow("name too long for the file system") << Obstacle::NameTooLong << ENAMETOOLONG;
}

// The real save, whose reasons Qt writes from its translations or in the process's language.
void PhotosTest::failedSavesGiveTheirReasonInSpanish()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(int, error);
    if (!spanishReady())
        QSKIP(qPrintable(spanish_->whyNot()));
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = photosFolderPath(root.path());
    QString name = "Ana.bmp";
    if (obstacle == Obstacle::FolderIsAFile)
        QVERIFY(writeFile(folder, "no es una carpeta"));
    if (obstacle == Obstacle::NameTooLong) {
        QVERIFY(QDir().mkdir(folder));
        // 304 characters, given straight to the saver so that nothing shortens them.
        name = QString(300, u'a') + ".bmp";
    }
    const QString path = folder + "/" + name;
    try {
        savePhoto(distinctColours(3, 2), path);
        QFAIL("saved where it cannot be saved");
    } catch (const PhotoError &e) {
        // The bare reason is compared before the whole sentence, which shows whether a failure
        // lies in the translation or in the text around it.
        QCOMPARE(e.reason(), spanish_->spanish(error));
        QCOMPARE(e.text(),
                 "No se puede guardar la foto \"" + path + "\". " + spanish_->spanish(error) + ".");
    }
}

void PhotosTest::reasonsStayAsGivenWhereNoLanguageApplies_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArray>("locale");
    // Already in Spanish and not a system error, so there is nothing to look up.
    QTest::newRow("the game's own") << "La imagen es demasiado grande" << QByteArray("es_ES.UTF-8");
    QTest::newRow("Qt's own, not a system error")
        << "Filename refers to a directory" << QByteArray("es_ES.UTF-8");
    QTest::newRow("none") << "" << QByteArray("es_ES.UTF-8");
    // The text is a real system error, but no translation can be had for this locale. The player
    // then gets the given wording rather than an empty reason.
    QTest::newRow("a locale the system lacks") << qt_error_string(ENOTDIR) << QByteArray("xx_XX");
}

void PhotosTest::reasonsStayAsGivenWhereNoLanguageApplies()
{
    QFETCH(QString, reason);
    QFETCH(QByteArray, locale);
    QCOMPARE(playerReason(reason, locale), reason);
    // The lookup itself reports a missing locale as an empty string, and playerReason must not
    // pass that on.
    QCOMPARE(systemReason(ENOTDIR, "xx_XX"), QString());
}

void PhotosTest::emptyPictureIsAnErrorNotAPhoto_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("null") << QImage();
    // QImage turns a size with a zero side into a null picture, so these two rows cover the ways
    // in which a failed grab could ask for one.
    QTest::newRow("no width") << QImage(0, 724, QImage::Format_RGB32);
    QTest::newRow("no height") << QImage(596, 0, QImage::Format_ARGB32_Premultiplied);
}

void PhotosTest::emptyPictureIsAnErrorNotAPhoto()
{
    QFETCH(QImage, image);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = photoFilePath(root.path(), "Ana", winStamp());
    // An older photo is in place first, because an empty picture that was let through would
    // replace it with 54 bytes of headers.
    savePhoto(distinctColours(2, 2), path);
    const auto before = snapshot(root.path());

    try {
        savePhoto(image, path);
        QFAIL("an empty picture was saved");
    } catch (const PhotoError &error) {
        QVERIFY2(error.text().contains("\"" + path + "\""), qPrintable(error.text()));
        // The wording is left open; the player only has to be given some reason.
        QVERIFY(!error.reason().isEmpty());
    }
    QCOMPARE(snapshot(root.path()), before);
}

// Runs with a core application and no window system, which is enough because QImage needs no
// display.
QTEST_GUILESS_MAIN(PhotosTest)
#include "tst_photos.moc"
