#pragma once

#include <QByteArrayView>
#include <QImage>

// A reader for still GIF pictures such as the donation banner. Qt's reader is a plug-in: loading
// it and running its decoder cost more at start-up than every other picture of the window.
namespace cromadix
{

// The first frame of a GIF whose first image covers the whole picture, as Qt's reader gives it:
// ARGB32 with the transparent colour's pixels clear when there is one, RGB32 otherwise. A null
// image for anything else, damaged or not: the caller then leaves the file to Qt.
QImage decodeStillGif(QByteArrayView gif);

} // namespace cromadix
