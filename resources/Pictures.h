#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Pictures compiled into the program, read in the format their name ends with. Left to guess,
// Qt loads and asks every image plug-in installed (SVG, JPEG, ICO...) before its own PNG reader:
// a tenth of the start-up. A still GIF is read without Qt's plug-in (GifPicture.h), and ".argb"
// pictures are ready pixels (PackedPicture.h).
namespace cromadix
{

QImage readPicture(const QString &path);
QPixmap readPixmap(const QString &path);

} // namespace cromadix
