// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include "PackedPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace cromadix
{

// Reads a picture by its file suffix: "argb" goes to unpackPicture(), anything else to Qt's reader
// with format guessing off, so a wrong suffix fails. Failure gives a null image, which
// readPixmap() passes on as a null pixmap.
QImage readPicture(const QString &path)
{
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    if (format == "argb") {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? unpackPicture(file.readAll()) : QImage();
    }
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap readPixmap(const QString &path)
{
    return QPixmap::fromImage(readPicture(path));
}

} // namespace cromadix
