// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoSaver.h"

#include "BmpWriter.h"
#include "ErrorTexts.h"

#include <stdexcept>

namespace cromadix
{

namespace
{

[[noreturn]] void fail(PhotoSink &sink, const QString &filePath)
{
    // Read the reason first: discarding may reset it.
    const QString reason = sink.errorString();
    sink.discard();
    throw PhotoError(filePath, reason);
}

bool writeAll(PhotoSink &sink, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 taken = sink.write(at, left);
        if (taken <= 0) // 0 would loop for ever
            return false;
        at += taken;
        left -= taken;
    }
    return true;
}

} // namespace

void savePhoto(const QImage &image, const QString &filePath)
{
    SaveFileSink sink;
    savePhoto(image, filePath, sink);
}

void savePhoto(const QImage &image, const QString &filePath, PhotoSink &sink)
{
    // A grab that failed gives no picture; a 0 x 0 bitmap would pass for a photo.
    if (image.isNull() || image.size().isEmpty())
        throw PhotoError(filePath, texts::kEmptyPicture);
    QByteArray bytes;
    try {
        bytes = encodeBmp32(image);
    } catch (const std::length_error &) {
        throw PhotoError(filePath, texts::kPictureTooLarge);
    }
    if (!sink.open(filePath))
        fail(sink, filePath);
    if (!writeAll(sink, bytes) || !sink.flush() || !sink.commit())
        fail(sink, filePath);
}

} // namespace cromadix
