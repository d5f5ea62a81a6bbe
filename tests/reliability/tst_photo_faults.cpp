// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpWriter.h"
#include "DateTime.h"
#include "FaultySink.h"
#include "FileTree.h"
#include "PhotoFileName.h"
#include "PhotoSaver.h"
#include "PhotosFolder.h"
#include "SpanishMessages.h"
#include "WindowFixture.h"

#include <QDirIterator>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include <sys/mount.h>
#include <sys/statvfs.h>

using namespace cromadix;
using cromadix::test::FaultySink;
using cromadix::test::readAll;
using cromadix::test::SeenBox;
using cromadix::test::snapshot;
using cromadix::test::Window;
using cromadix::test::writeFile;

namespace
{

// A system error's reason as Qt writes it into a file's errorString().
QString qtReason(int error)
{
    return qt_error_string(error);
}

// A picture the size of the game window, with bytes that differ from place to place, so that a
// photo cut short or mixed with an older one cannot pass for the right one.
QImage windowSizedPicture(int seed)
{
    QImage image(596, 724, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb((x + seed) & 0xff, (y * 3) & 0xff, (x ^ y ^ seed) & 0xff);
    }
    return image;
}

QString stampOf(const QDateTime &when)
{
    return FormatDateTime(kPhotoStampFormat, toTDateTime(when));
}

// Short writes, so that a photo needs several.
constexpr qint64 kChunk = 300'000;

// A tmpfs mounted for one test and taken away with it, whatever happens in between.
class SmallDisk
{
public:
    SmallDisk(const QString &at, const QByteArray &options, unsigned long flags = 0)
        : at_(at.toLocal8Bit())
    {
        if (::mount("tmpfs", at_.constData(), "tmpfs", flags, options.constData()) == 0)
            mounted_ = true;
        else
            error_ = qtReason(errno);
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(at_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString error() const { return error_; }
    // Takes the fault away: room for many photos, inodes to spare, and writable.
    bool grow()
    {
        return ::mount("tmpfs", at_.constData(), "tmpfs", MS_REMOUNT, "size=16m,nr_inodes=1000") ==
               0;
    }
    struct Free {
        unsigned long blocks, inodes;
        bool operator==(const Free &) const = default;
    };
    Free free() const
    {
        struct statvfs s {
        };
        ::statvfs(at_.constData(), &s);
        return {s.f_bfree, s.f_ffree};
    }

private:
    QByteArray at_;
    bool mounted_ = false;
    QString error_;
};

// Mount options of a tmpfs where the window's photo cannot be saved.
enum class DiskFault { NoRoomForThePixels, NoInodeForTheTemporaryFile };

QByteArray optionsFor(DiskFault fault)
{
    // Three inodes: the root, the photos folder and the older photo. Creating the temporary
    // file then fails on its own, before a single byte is written.
    return fault == DiskFault::NoRoomForThePixels ? "size=1m" : "size=16m,nr_inodes=3";
}

enum class WindowFault {
    FolderIsAFile,
    FolderALinkToNothing,
    FolderReadOnly,
    PhotoNameTakenByAFolder,
    DiskFull
};

// A won game whose photo cannot be saved, for one of the reasons a player meets.
class FailingWindow
{
public:
    explicit FailingWindow(WindowFault fault) : fault_(fault)
    {
        TForm1 &f = *w.form;
        const test::FormControls ui(f);
        w.now = [] { return kWonAt; };
        QTest::keyClicks(ui.Edit1, "Ana");
        w.fillRow(w.code().constData());
        w.click(ui.Button1);
        folder = WindowView(f).photosPath();
        photo = photoFilePath(folder, QStringLiteral("Ana"),
                              FormatDateTime(kPhotoStampFormat, toTDateTime(kWonAt)));
    }

    // Brings the fault about; false, with the reason in |whyNot|, where this system cannot.
    bool make(QString &whyNot)
    {
        switch (fault_) {
        case WindowFault::FolderIsAFile:
            return QDir(folder).removeRecursively() && writeFile(folder, "no es una carpeta");
        case WindowFault::FolderALinkToNothing:
            return QDir(folder).removeRecursively() &&
                   QFile::link(folder + QStringLiteral("-ido"), folder);
        case WindowFault::FolderReadOnly:
            // A read-only file system stops root too.
            disk_.emplace(folder, "size=16m", MS_RDONLY);
            whyNot = QStringLiteral("no tmpfs can be mounted here (%1)").arg(disk_->error());
            return disk_->mounted();
        case WindowFault::PhotoNameTakenByAFolder:
            return QDir().mkpath(photo) && writeFile(photo + QStringLiteral("/dentro"), "intacto");
        case WindowFault::DiskFull:
            disk_.emplace(folder, "size=1m");
            whyNot = QStringLiteral("no tmpfs can be mounted here (%1)").arg(disk_->error());
            // An older photo of the same name, which the failed save must leave whole.
            return disk_->mounted() &&
                   writeFile(photo, encodeBmp32(windowSizedPicture(4).copy(0, 0, 200, 100)));
        }
        return false;
    }

    // Takes the fault away.
    bool clear()
    {
        switch (fault_) {
        case WindowFault::FolderIsAFile:
            return QFile::remove(folder) && QDir().mkdir(folder);
        case WindowFault::FolderALinkToNothing:
            return QFile::remove(folder) && QDir().mkdir(folder);
        case WindowFault::FolderReadOnly:
            disk_.reset();
            return true;
        case WindowFault::PhotoNameTakenByAFolder:
            return QDir(photo).removeRecursively();
        case WindowFault::DiskFull:
            return disk_->grow();
        }
        return false;
    }

    // What the player reads as the reason, in Spanish.
    QString spanishReason(const test::SpanishMessages &spanish) const
    {
        switch (fault_) {
        case WindowFault::FolderIsAFile:
            return spanish.spanish(ENOTDIR);
        case WindowFault::FolderALinkToNothing:
            return spanish.spanish(ENOENT);
        case WindowFault::FolderReadOnly:
            return spanish.spanish(EROFS);
        case WindowFault::PhotoNameTakenByAFolder:
            return QSaveFile::tr("Filename refers to a directory");
        case WindowFault::DiskFull:
            return spanish.spanish(ENOSPC);
        }
        return {};
    }

    static inline const QDateTime kWonAt{QDate(2013, 2, 21), QTime(18, 5, 9)};
    Window w;
    QString folder, photo;

private:
    WindowFault fault_;
    std::optional<SmallDisk> disk_;
};

void addWindowFaults()
{
    QTest::addColumn<WindowFault>("fault");
    // Each of these stops root too.
    QTest::newRow("photos folder replaced by a file") << WindowFault::FolderIsAFile;
    // A removed folder is made again; a link to nothing is left for the player to mend.
    QTest::newRow("photos folder replaced by a link to nothing")
        << WindowFault::FolderALinkToNothing;
    QTest::newRow("photos folder read-only") << WindowFault::FolderReadOnly;
    QTest::newRow("a folder has the photo's name") << WindowFault::PhotoNameTakenByAFolder;
    QTest::newRow("disk full") << WindowFault::DiskFull;
}

} // namespace

Q_DECLARE_METATYPE(DiskFault)
Q_DECLARE_METATYPE(WindowFault)

class PhotoFaultsTest : public QObject
{
    Q_OBJECT
private slots:
    void failureAtEveryStepKeepsTheFolderAndTheNextSaveWorks();
    void fullDiskKeepsTheFolderAndTheNextSaveWorks_data();
    void fullDiskKeepsTheFolderAndTheNextSaveWorks();
    void windowKeepsThePhotoButtonUntilASaveWorks_data() { addWindowFaults(); }
    void windowKeepsThePhotoButtonUntilASaveWorks();
    void errorBoxReadsWhollyInSpanish_data() { addWindowFaults(); }
    void errorBoxReadsWhollyInSpanish();
    void cleanupTestCase() { spanish_.reset(); }

private:
    std::unique_ptr<test::SpanishMessages> spanish_; // set up once, by the first test to need it
};

// Every call savePhoto makes to its sink fails once in turn: creating the temporary file, each
// write, the flush, the rename over the older photo.
void PhotoFaultsTest::failureAtEveryStepKeepsTheFolderAndTheNextSaveWorks()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = photosFolderPath(root.path());
    preparePhotosFolder(folder);
    const QString path = photoFilePath(folder, QStringLiteral("Ana"),
                                       stampOf(QDateTime(QDate(2013, 2, 21), QTime(18, 5, 9))));
    const QByteArray older = encodeBmp32(windowSizedPicture(1));
    const QImage newer = windowSizedPicture(2);
    const QByteArray newerBytes = encodeBmp32(newer);
    QVERIFY(writeFile(folder + QStringLiteral("/otra.bmp"), "otra foto"));

    // The calls a whole save makes: open, the writes, flush, commit.
    const int writes = int((newerBytes.size() + kChunk - 1) / kChunk);
    const int calls = writes + 3;
    QVERIFY(writes > 2);
    const auto stepName = [&](int call) {
        return call == 0            ? QStringLiteral("creating the temporary file")
               : call <= writes     ? QStringLiteral("write %1 of %2").arg(call).arg(writes)
               : call == writes + 1 ? QStringLiteral("flushing")
                                    : QStringLiteral("renaming over the older photo");
    };
    const auto errorFor = [&](int call) {
        return call == 0 ? EACCES : call <= writes ? ENOSPC : call == writes + 1 ? EIO : EROFS;
    };
    const auto faultAt = [&](int call) {
        using Step = FaultySink::Step;
        const QString reason = qtReason(errorFor(call));
        return call == 0            ? FaultySink::Fault{Step::Open, reason}
               : call <= writes     ? FaultySink::Fault{Step::Write, reason, call}
               : call == writes + 1 ? FaultySink::Fault{Step::Flush, reason}
                                    : FaultySink::Fault{Step::Commit, reason};
    };

    for (int call = 0; call < calls; ++call) {
        const QString step = stepName(call);
        QVERIFY(writeFile(path, older));
        const auto before = snapshot(root.path());

        FaultySink sink(faultAt(call), kChunk);
        try {
            savePhoto(newer, path, sink);
            QFAIL(qPrintable(step + QStringLiteral(": the fault went unnoticed")));
        } catch (const PhotoError &error) {
            const QString reason = qtReason(errorFor(call));
            QCOMPARE(error.filePath(), QDir::toNativeSeparators(path));
            QCOMPARE(error.reason(), reason);
            QCOMPARE(error.text(), QStringLiteral("No se puede guardar la foto \"%1\". %2.")
                                       .arg(QDir::toNativeSeparators(path), reason));
        }
        QVERIFY2(snapshot(root.path()) == before, qPrintable(step));
        QVERIFY2(sink.calls() == call + 1, qPrintable(step + QStringLiteral(": went on after it")));
        QVERIFY2(sink.discards() == 1, qPrintable(step));

        // Nothing is stuck: the next save, through the same kind of short writes, works.
        FaultySink healthy = FaultySink::healthy(kChunk);
        savePhoto(newer, path, healthy);
        QVERIFY2(readAll(path) == newerBytes, qPrintable(step + QStringLiteral(": next save")));
        QCOMPARE(readAll(folder + QStringLiteral("/otra.bmp")), QByteArray("otra foto"));
    }
    qInfo("faults injected: %d (the open, %d writes, the flush, the rename)", calls, writes);
}

void PhotoFaultsTest::fullDiskKeepsTheFolderAndTheNextSaveWorks_data()
{
    QTest::addColumn<DiskFault>("fault");
    QTest::newRow("no room for the pixels") << DiskFault::NoRoomForThePixels;
    QTest::newRow("no inode for the temporary file") << DiskFault::NoInodeForTheTemporaryFile;
}

// A real file system that runs out, rather than a sink that pretends to.
void PhotoFaultsTest::fullDiskKeepsTheFolderAndTheNextSaveWorks()
{
    QFETCH(DiskFault, fault);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    SmallDisk disk(root.path(), optionsFor(fault));
    if (!disk.mounted())
        QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here (%1); a full disk is "
                                        "covered only by the injected write failures")
                             .arg(disk.error())));

    const QString folder = photosFolderPath(root.path());
    preparePhotosFolder(folder);
    const QString path = photoFilePath(folder, QStringLiteral("Ana"),
                                       stampOf(QDateTime(QDate(2013, 2, 21), QTime(18, 5, 9))));
    QImage older(200, 100, QImage::Format_RGB32);
    older.fill(Qt::darkGreen);
    savePhoto(older, path);
    const QImage photo = windowSizedPicture(3);
    QVERIFY(encodeBmp32(photo).size() > 1024 * 1024);
    const auto before = snapshot(root.path());
    const SmallDisk::Free freeBefore = disk.free();

    try {
        savePhoto(photo, path);
        QFAIL("a photo larger than the disk was saved");
    } catch (const PhotoError &error) {
        QCOMPARE(error.filePath(), QDir::toNativeSeparators(path));
        QVERIFY(!error.reason().isEmpty());
    }
    QVERIFY(snapshot(root.path()) == before);
    // A temporary file with no name would not show in the folder, but would hold its space.
    QVERIFY(disk.free() == freeBefore);

    QVERIFY(disk.grow());
    savePhoto(photo, path);
    QCOMPARE(readAll(path), encodeBmp32(photo));
}

void PhotoFaultsTest::windowKeepsThePhotoButtonUntilASaveWorks()
{
    QFETCH(WindowFault, fault);
    FailingWindow failing(fault);
    TForm1 &f = *failing.w.form;
    const test::FormControls ui(f);
    QVERIFY(WindowView(f).game().fin);
    QVERIFY(ui.Button3->isVisible() && ui.Button4->isVisible());
    QString whyNot;
    if (!failing.make(whyNot))
        QSKIP(qPrintable(whyNot));
    const auto before = snapshot(failing.w.dir.path());

    const SeenBox box = failing.w.clickAndReadBox(failing.w.ui().Button3);
    QVERIFY2(box.seen, "no box told of the failure");
    QCOMPARE(box.title, QStringLiteral("Cromadix"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    const QString opening = QStringLiteral("No se puede guardar la foto \"%1\". ")
                                .arg(QDir::toNativeSeparators(failing.photo));
    QVERIFY2(box.text.startsWith(opening) && box.text.size() > opening.size() + 1 &&
                 box.text.endsWith(u'.'),
             qPrintable(box.text));
    QVERIFY(ui.Button3->isVisible());
    QVERIFY(ui.Button4->isVisible());
    QVERIFY(snapshot(failing.w.dir.path()) == before);

    // The fault goes away; the next press saves.
    QVERIFY(failing.clear());
    const SeenBox none = failing.w.clickAndReadBox(failing.w.ui().Button3);
    QVERIFY2(!none.seen, qPrintable(none.text));
    const QSize size = f.size() * f.devicePixelRatio();
    QCOMPARE(QFileInfo(failing.photo).size(), qint64(*bmp32FileSize(size.width(), size.height())));
    QCOMPARE(QDir(failing.folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QFileInfo(failing.photo).fileName()});
    QVERIFY(ui.Button3->isHidden());
    QVERIFY(ui.Button4->isVisible());
}

// The whole box in the player's language, the system's reason and the button included, also
// for the reasons Qt has no translation of.
void PhotoFaultsTest::errorBoxReadsWhollyInSpanish()
{
    QFETCH(WindowFault, fault);
    if (!spanish_)
        spanish_ = std::make_unique<test::SpanishMessages>();
    const test::SpanishMessages &spanish = *spanish_;
    if (!spanish.ready())
        QSKIP(qPrintable(spanish.whyNot()));
    FailingWindow failing(fault);
    QString whyNot;
    if (!failing.make(whyNot))
        QSKIP(qPrintable(whyNot));

    const SeenBox box = failing.w.clickAndReadBox(failing.w.ui().Button3);
    const QString reason = failing.spanishReason(spanish);
    QCOMPARE(box.text, QStringLiteral("No se puede guardar la foto \"%1\". %2.")
                           .arg(QDir::toNativeSeparators(failing.photo), reason));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("Aceptar")});
    // Spanish indeed, not the C library's English that the test's own catalogues might give.
    const QStringList english = {
        spanish.english(ENOTDIR), spanish.english(ENOENT), spanish.english(EROFS),
        QStringLiteral("Filename refers to a directory"), spanish.english(ENOSPC)};
    QVERIFY2(!english.contains(reason), qPrintable(reason));
}

CROMADIX_WIDGET_TEST_MAIN(PhotoFaultsTest)
#include "tst_photo_faults.moc"
