// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoSink.h"

#include "SystemReason.h"

#include <QSaveFile>

namespace cromadix
{

// Passes each step of a save to one QSaveFile, which open() creates and discard() destroys; write,
// flush and commit dereference it, so open() must come first.
SaveFileSink::SaveFileSink(QByteArray messagesLocale) : messagesLocale_(std::move(messagesLocale))
{
}

// Destroying an uncommitted QSaveFile removes its temporary file.
SaveFileSink::~SaveFileSink() = default;

bool SaveFileSink::open(const QString &filePath)
{
    file_ = std::make_unique<QSaveFile>(filePath);
    // Without a temporary file open() must fail, not write straight over an older photo.
    file_->setDirectWriteFallback(false);
    return file_->open(QIODevice::WriteOnly);
}

qint64 SaveFileSink::write(const char *data, qint64 size)
{
    return file_->write(data, size);
}

bool SaveFileSink::flush()
{
    return file_->flush();
}

bool SaveFileSink::commit()
{
    return file_->commit();
}

void SaveFileSink::discard()
{
    // From here errorString() returns an empty string.
    file_.reset();
}

QString SaveFileSink::errorString() const
{
    return file_ ? playerReason(file_->errorString(), messagesLocale_) : QString();
}

} // namespace cromadix
