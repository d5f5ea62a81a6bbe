// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo of a won board: grabbing the window, encoding the bitmap and writing it, beside
// Qt's own BMP writer saving the same picture, run alternately in one process.

#include "BenchSupport.h"
#include "BmpWriter.h"
#include "PhotoSaver.h"
#include "Startup.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace cromadix;
using namespace cromadix::bench;

int main(int argc, char *argv[])
{
    BenchApp app(argc, argv);
    prepareApplication(app);
    QCommandLineParser args;
    args.addOption({QStringLiteral("iterations"), QStringLiteral("Repetitions of each way."),
                    QStringLiteral("n"), QStringLiteral("300")});
    args.process(app);
    const int iterations = args.value(QStringLiteral("iterations")).toInt();
    const int warmUp = 10;

    BenchWindow w;
    TForm1 &f = w.form();
    w.playGame(true); // a won board, as the photo shows it
    const QDir folder(w.photosParent());
    const QString ours = folder.filePath(QStringLiteral("ours.bmp"));
    const QString qts = folder.filePath(QStringLiteral("qt.bmp"));
    const QString plain = folder.filePath(QStringLiteral("plain.bmp"));
    const QString renamed = folder.filePath(QStringLiteral("renamed.bmp"));
    const QString partial = folder.filePath(QStringLiteral("renamed.bmp.part"));

    std::vector<double> grab, encode, save, photo, qtSave, plainWrite, unsyncedSave;
    QSize size;
    for (int i = 0; i < warmUp + iterations; ++i) {
        // The order rotates so that neither writer always follows the other.
        for (int k = 0; k < 4; ++k) {
            switch ((i + k) % 4) {
            case 0: {
                const auto t0 = Clock::now();
                const QImage picture = f.grab().toImage();
                const auto t1 = Clock::now();
                if (encodeBmp32(picture).isEmpty())
                    qFatal("nothing encoded");
                const auto t2 = Clock::now();
                savePhoto(picture, ours);
                const auto t3 = Clock::now();
                size = picture.size();
                if (i >= warmUp) {
                    grab.push_back(msBetween(t0, t1));
                    encode.push_back(msBetween(t1, t2));
                    save.push_back(msBetween(t2, t3));
                    photo.push_back(msBetween(t0, t1) + msBetween(t2, t3));
                }
                break;
            }
            case 1: {
                const QImage picture = f.grab().toImage();
                const auto t0 = Clock::now();
                if (!picture.save(qts, "BMP"))
                    qFatal("QImage::save failed");
                const auto t1 = Clock::now();
                if (i >= warmUp)
                    qtSave.push_back(msBetween(t0, t1));
                break;
            }
            case 2: {
                // Our encoder with a plain write: no temporary file, no sync, no rename.
                const QImage picture = f.grab().toImage();
                const auto t0 = Clock::now();
                const QByteArray bytes = encodeBmp32(picture);
                QFile file(plain);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                    qFatal("plain write failed");
                file.close();
                const auto t1 = Clock::now();
                if (i >= warmUp)
                    plainWrite.push_back(msBetween(t0, t1));
                break;
            }
            case 3: {
                // savePhoto's steps without the sync: a whole file under a temporary name that
                // then replaces the old one, so a reader still never sees half a picture.
                const QImage picture = f.grab().toImage();
                const auto t0 = Clock::now();
                const QByteArray bytes = encodeBmp32(picture);
                QFile file(partial);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
                    !file.flush())
                    qFatal("unsynced write failed");
                file.close();
                if (std::rename(QFile::encodeName(partial).constData(),
                                QFile::encodeName(renamed).constData()) != 0)
                    qFatal("rename failed");
                const auto t1 = Clock::now();
                if (i >= warmUp)
                    unsyncedSave.push_back(msBetween(t0, t1));
                break;
            }
            }
        }
    }

    const Summary g = summarize(grab), e = summarize(encode), s = summarize(save),
                  p = summarize(photo), q = summarize(qtSave), pw = summarize(plainWrite),
                  us = summarize(unsyncedSave);
    std::fprintf(stderr, "picture %dx%d; files: ours %lld B, Qt %lld B\n", size.width(),
                 size.height(), QFile(ours).size(), QFile(qts).size());
    const QString section = QStringLiteral("Photo %1×%2 (offscreen, n=%3)")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(p.count);
    const auto ratio = [](double a, double b) {
        return QStringLiteral("%1").arg(a / b, 0, 'f', 2);
    };
    const auto row = [&](const QString &what, const Summary &x, bool againstQt, const QString &goal,
                         const QString &status) {
        printRow({section, what, ms(x.median), msSpread(x), ms(x.p99),
                  againstQt ? QStringLiteral("QImage::save BMP %1").arg(ms(q.median)) : QString(),
                  againstQt ? ratio(x.median, q.median) : QString(), goal, status});
    };
    const QString part = QStringLiteral("(part)"), info = QStringLiteral("(information)");
    const auto verdict = [](bool met) {
        return met ? QStringLiteral("met") : QStringLiteral("MISSED");
    };
    row(QStringLiteral("grab (QWidget::grab().toImage())"), g, false, {}, part);
    row(QStringLiteral("encodeBmp32"), e, false, {}, part);
    row(QStringLiteral("savePhoto (encode + write, synced, renamed)"), s, true,
        QStringLiteral("≤ 1.00 × Qt"), verdict(s.median <= q.median));
    row(QStringLiteral("the photo: grab + savePhoto"), p, false, QStringLiteral("median < 20 ms"),
        verdict(p.median < 20));
    row(QStringLiteral("QImage::save(path, \"BMP\") of the same picture"), q, false, {},
        QStringLiteral("(reference)"));
    row(QStringLiteral("encodeBmp32 + plain QFile write (no sync, no rename)"), pw, true, {}, info);
    row(QStringLiteral("encodeBmp32 + write to a temporary name + rename (savePhoto without the "
                       "sync)"),
        us, true, {}, info);
    return 0;
}
