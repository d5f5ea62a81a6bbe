// Any bytes given to the program's GIF reader: it must not crash or read past them, and where
// both it and Qt's reader make a picture of them, the two must be the same. Qt refuses some
// files whose first picture is whole but which are damaged after it; this reader shows them.

#include "GifPicture.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray gif(reinterpret_cast<const char *>(data), qsizetype(size));
    const QImage ours = cromadix::decodeStillGif(gif);
    if (ours.isNull())
        return 0;
    // Pictures larger than a screen are not worth the time of reading them twice.
    if (qsizetype(ours.width()) * ours.height() > 1 << 20)
        return 0;
    QBuffer buffer;
    buffer.setData(gif);
    QImageReader reader(&buffer, "gif");
    const QImage qts = reader.read();
    if (!qts.isNull() && (qts.format() != ours.format() || qts != ours)) {
        std::fprintf(stderr, "broken: the picture differs from Qt's (%dx%d)\n", ours.width(),
                     ours.height());
        std::abort();
    }
    return 0;
}
