/*
 * Picks a decoder from the path's suffix alone; a file that cannot be opened gives a null picture,
 * with no message.
 */
#include "Pictures.h"

#include "GifPicture.h"
#include "PackedPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace cromadix
{

namespace
{
QImage readByQt(QImageReader &reader)
{
    // Content that does not match the suffix then fails to a null image instead of being tried in
    // other formats.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
} // namespace

QImage readPicture(const QString &path)
{
    // Case counts: "a.GIF" gives "GIF", which matches neither name below and goes straight to Qt.
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    if (format != "argb" && format != "gif") {
        QImageReader reader(path, format);
        return readByQt(reader);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (format == "argb")
        return unpackPicture(bytes);
    const QImage still = decodeStillGif(bytes);
    if (!still.isNull())
        return still;
    // Read once: Qt's reader takes the same bytes.
    QBuffer buffer(&bytes);
    // The reader opens the buffer itself; the buffer only points at the bytes, so they must
    // outlive the read.
    QImageReader reader(&buffer, format);
    return readByQt(reader);
}

QPixmap readPixmap(const QString &path)
{
    return QPixmap::fromImage(readPicture(path));
}

} // namespace cromadix
