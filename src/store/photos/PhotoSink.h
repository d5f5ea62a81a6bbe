// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UserLocale.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QSaveFile;

namespace cromadix
{

// Where savePhoto puts a photo's bytes. savePhoto calls, in order: open once; write until every
// byte is taken; flush; commit. A step fails by returning false (write: -1 or 0) and leaves its
// reason in errorString(); savePhoto then reads errorString() and calls discard(), which must
// remove whatever open() created. Only commit() may make the file appear under its name, and
// a failed commit leaves an older file of that name as it was.
//
// Tests derive from this, usually wrapping a SaveFileSink, to fail a chosen step.
class PhotoSink
{
public:
    virtual ~PhotoSink() = default;

    virtual bool open(const QString &filePath) = 0;
    virtual qint64 write(const char *data, qint64 size) = 0; // bytes taken
    virtual bool flush() = 0;
    virtual bool commit() = 0;
    virtual void discard() = 0;
    virtual QString errorString() const = 0;
};

// The real sink: a QSaveFile without direct-write fallback, so the bytes go to a temporary
// file in the same folder that is renamed over the final name once all is written and synced.
// Its reasons read in the language of |messagesLocale| (see playerReason).
class SaveFileSink final : public PhotoSink
{
public:
    explicit SaveFileSink(QByteArray messagesLocale = gameLocale("LC_MESSAGES"));
    ~SaveFileSink() override;

    bool open(const QString &filePath) override;
    qint64 write(const char *data, qint64 size) override;
    bool flush() override;
    bool commit() override;
    void discard() override;
    QString errorString() const override;

private:
    QByteArray messagesLocale_;
    std::unique_ptr<QSaveFile> file_;
};

} // namespace cromadix
