#include "Pictures.h"

#include "GifPicture.h"
#include "PackedPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace cromadix
{

QImage readPicture(const QString &path)
{
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    if (format == "argb") {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? unpackPicture(file.readAll()) : QImage();
    }
    if (format == "gif") {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QImage still = decodeStillGif(file.readAll());
            if (!still.isNull())
                return still;
        }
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
