// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackedPicture.h"

#include <QtEndian>

namespace cromadix
{

namespace
{
// Turns a picture into a flat block of bytes and back, with a fixed header ahead of the raw
// pixels. Both directions share the sizes below, so a change to the layout must be made in
// packPicture() and unpackPicture() together.
constexpr char kMagic[] = "ARGB";
constexpr qsizetype kHeaderSize = 12;
} // namespace

QByteArray packPicture(const QImage &picture)
{
    const bool alpha = picture.hasAlphaChannel();
    const QImage pixels =
        picture.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The length of 4 keeps the literal's closing zero out of the header.
    QByteArray out(kMagic, 4);
    // Keeps the low 16 bits only, so a side must not exceed 65535; 300 is written as 2c 01.
    const auto put16 = [&out](int value) {
        out.append(char(value & 0xff));
        out.append(char((value >> 8) & 0xff));
    };
    put16(pixels.width());
    put16(pixels.height());
    out.append(char(alpha ? 1 : 0));
    out.append(3, '\0');
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const quint32 le = qToLittleEndian(line[x]);
            out.append(reinterpret_cast<const char *>(&le), 4);
        }
    }
    return out;
}

QImage unpackPicture(QByteArrayView packed)
{
    // The size is checked first, so the header reads below stay inside the data.
    if (packed.size() < kHeaderSize || packed.first(4) != QByteArrayView(kMagic, 4))
        return {};
    // Goes through quint8 because a plain char may be signed, and a byte from 0x80 up would spoil
    // the sums.
    const auto byte = [&packed](qsizetype i) { return quint8(packed[i]); };
    const int width = byte(4) | byte(5) << 8;
    const int height = byte(6) | byte(7) << 8;
    const int alpha = byte(8);
    if (width == 0 || height == 0 || alpha > 1 || byte(9) || byte(10) || byte(11))
        return {};
    // Widened before multiplying so that large sides do not overflow an int. A 2 x 3 picture must
    // be exactly 12 + 24 = 36 bytes.
    if (packed.size() != kHeaderSize + 4 * qsizetype(width) * height)
        return {};
    QImage image(width, height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // Qt takes an opaque picture's top byte to be 0xff; the file is not trusted to say so.
    const quint32 opaque = alpha ? 0 : 0xff000000u;
    const char *from = packed.data() + kHeaderSize;
    for (int y = 0; y < height; ++y, from += 4 * qsizetype(width)) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qFromLittleEndian<quint32>(from + 4 * x) | opaque;
    }
    return image;
}

} // namespace cromadix
