#include "Pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace cromadix
{

QImage readPicture(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap readPixmap(const QString &path)
{
    return QPixmap::fromImage(readPicture(path));
}

} // namespace cromadix
