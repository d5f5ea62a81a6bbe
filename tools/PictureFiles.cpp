// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdio>

namespace cromadix::pictures
{

// Creates the folder first, because opening a file doesn't. A failure there shows up when the file
// can't be opened, and a short write counts as a failure too.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Saving doesn't create folders either, so this is done first here as well.
bool writePng(const QString &path, const QImage &image)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool gifReadsBack(const QString &path, const IndexedPicture &picture)
{
    QImageReader reader(path);
    // The reader must find exactly one frame, as encodeGif() writes a still picture.
    if (reader.imageCount() != 1) {
        std::fprintf(stderr, "%s: %d frames read back\n", qPrintable(path), reader.imageCount());
        return false;
    }
    const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = expand(picture);
    // A failed read gives a null image, which is caught here when a picture with pixels was
    // expected. Equal sizes also let the loop below use the same coordinates in both.
    if (read.size() != expected.size()) {
        std::fprintf(stderr, "%s: read back at the wrong size\n", qPrintable(path));
        return false;
    }
    for (int y = 0; y < read.height(); ++y) {
        for (int x = 0; x < read.width(); ++x) {
            const QRgb r = read.pixel(x, y), e = expected.pixel(x, y);
            // The colour of clear pixels is ignored: the file's table has white at the transparent
            // index, while expand() gives 0.
            if (qAlpha(r) != qAlpha(e) || (qAlpha(e) == 255 && r != e)) {
                std::fprintf(stderr, "%s: pixel %d,%d reads back as %08x, not %08x\n",
                             qPrintable(path), x, y, r, e);
                return false;
            }
        }
    }
    return true;
}

} // namespace cromadix::pictures
