// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpWriter.h"

#include <QtEndian>

#include <limits>
#include <stdexcept>

namespace cromadix
{

namespace
{

constexpr quint32 kFileHeaderSize = 14;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kPixelOffset = kFileHeaderSize + kInfoHeaderSize;

template <typename T> uchar *put(uchar *at, T value)
{
    qToLittleEndian(value, at);
    return at + sizeof(T);
}

bool opaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

// The picture with pixels laid out as 0xAARRGGBB whose colour is what Format_RGB32 would hold.
// Window grabs usually come premultiplied; converting those costs far more than the encoding,
// and changes nothing while every pixel is opaque.
QImage asRgb32(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32: // converting would only set the alpha, which is dropped
        return image;
    case QImage::Format_ARGB32_Premultiplied:
        if (opaque(image))
            return image;
        break;
    default:
        break;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

std::optional<quint32> bmp32FileSize(int width, int height)
{
    if (width < 0 || height < 0)
        return std::nullopt;
    const quint64 size = quint64(width) * quint64(height) * 4 + kPixelOffset;
    // The headers hold 32-bit sizes; the whole file must also fit in one QByteArray.
    if (size > std::numeric_limits<quint32>::max() ||
        size > quint64(std::numeric_limits<qsizetype>::max()))
        return std::nullopt;
    return quint32(size);
}

QByteArray encodeBmp32(const QImage &image)
{
    const QImage rgb = asRgb32(image);
    const int width = rgb.width();
    const int height = rgb.height();
    const std::optional<quint32> fileSize = bmp32FileSize(width, height);
    if (!fileSize)
        throw std::length_error("picture too large for a bitmap file");

    QByteArray bytes(qsizetype(*fileSize), Qt::Uninitialized);
    uchar *at = reinterpret_cast<uchar *>(bytes.data());

    at = put<quint8>(at, 'B');
    at = put<quint8>(at, 'M');
    at = put<quint32>(at, *fileSize);
    at = put<quint16>(at, 0);
    at = put<quint16>(at, 0);
    at = put<quint32>(at, kPixelOffset);

    at = put<quint32>(at, kInfoHeaderSize);
    at = put<qint32>(at, width);
    at = put<qint32>(at, height);
    at = put<quint16>(at, 1);
    at = put<quint16>(at, 32);
    at = put<quint32>(at, 0);
    at = put<quint32>(at, *fileSize - kPixelOffset);
    at = put<qint32>(at, 0);
    at = put<qint32>(at, 0);
    at = put<quint32>(at, 0);
    at = put<quint32>(at, 0);

    // A pixel is 0xAARRGGBB; with the top byte cleared its little-endian bytes are
    // exactly B, G, R, 0. On little-endian machines this loop is a masked copy.
    for (int y = height - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const quint32 *>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x)
            qToLittleEndian<quint32>(row[x] & 0x00ffffffu, at + 4 * qsizetype(x));
        at += 4 * qsizetype(width);
    }
    return bytes;
}

} // namespace cromadix
