// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoError.h"

#include "ErrorTexts.h"

#include <QDir>
#include <QFileInfo>

namespace cromadix
{

namespace
{

// Builds the whole message before the base class exists, since runtime_error takes its text at
// construction: the public constructor works out path and sentence, then delegates to the private
// one.
QString fullPath(const QString &filePath)
{
    return QDir::toNativeSeparators(QFileInfo(filePath).absoluteFilePath());
}

QString sentence(const QString &reason)
{
    QString s = reason.trimmed();
    // Leaves room for the single stop added below: "Disk full.." gives "Disk full.", and "..."
    // ends up empty.
    while (s.endsWith(u'.'))
        s.chop(1);
    if (s.isEmpty())
        s = texts::kUnknownError;
    return s + u'.';
}

} // namespace

PhotoError::PhotoError(const QString &filePath, const QString &reason)
    : PhotoError(fullPath(filePath), reason,
                 texts::photoNotSaved(fullPath(filePath), sentence(reason)))
{
}

PhotoError::PhotoError(const QString &filePath, const QString &reason, const QString &text)
    : std::runtime_error(text.toStdString()), filePath_(filePath), reason_(reason), text_(text)
{
}

} // namespace cromadix
