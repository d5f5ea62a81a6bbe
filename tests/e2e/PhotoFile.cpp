// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoFile.h"

#include "Design.h"

#include <QtEndian>

namespace cromadix::e2e
{

using namespace design;

// Turns the bytes of a saved bitmap into an image of the designed client size, accepting one exact
// layout: a 54-byte header, then 32-bit uncompressed pixels. Any departure gives a null image and
// a reason in *error, which must not be null; on success *error is left untouched.
QImage readPhoto(const QByteArray &file, QString *error)
{
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(file.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(file.constData() + at); };
    const auto i32 = [&](int at) { return qFromLittleEndian<qint32>(file.constData() + at); };
    // Comes before the table below, whose reads reach byte 37 of the header.
    if (file.size() < 54 || !file.startsWith("BM")) {
        *error = QStringLiteral("no bitmap header");
        return {};
    }
    // The height is read signed, so a top-down bitmap, stored with a negative height, is refused.
    const struct {
        const char *field;
        qint64 value, expected;
    } fields[] = {
        {"file size", u32(2), file.size()},
        {"reserved", u32(6), 0},
        {"pixel offset", u32(10), 54},
        {"info header size", u32(14), 40},
        {"width", i32(18), kClientSize.width()},
        {"height (bottom-up)", i32(22), kClientSize.height()},
        {"planes", u16(26), 1},
        {"bits a pixel", u16(28), 32},
        {"compression", u32(30), 0},
        {"pixel bytes", u32(34), qint64(kClientSize.width()) * kClientSize.height() * 4},
    };
    // Only the first mismatch, in header order, is reported.
    for (const auto &f : fields)
        if (f.value != f.expected) {
            *error = QStringLiteral("%1 is %2, expected %3")
                         .arg(QLatin1String(f.field))
                         .arg(f.value)
                         .arg(f.expected);
            return {};
        }
    QImage image(kClientSize, QImage::Format_RGB32);
    const auto *pixels = reinterpret_cast<const uchar *>(file.constData() + 54);
    for (int y = 0; y < image.height(); ++y) {
        // Rows are stored bottom first: y = 0 reads the last one. Four-byte pixels need no row
        // padding.
        const uchar *in = pixels + qint64(image.height() - 1 - y) * image.width() * 4;
        for (int x = 0; x < image.width(); ++x, in += 4) {
            if (in[3] != 0) {
                *error = QStringLiteral("pixel %1,%2 has %3 in its fourth byte")
                             .arg(x)
                             .arg(y)
                             .arg(in[3]);
                return {};
            }
            // Stored blue first: bytes 10, 20, 30, 0 become qRgb(30, 20, 10).
            image.setPixel(x, y, qRgb(in[2], in[1], in[0]));
        }
    }
    return image;
}

} // namespace cromadix::e2e
