// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameLimit.h"

#include <QFile>

#include <unistd.h>

namespace cromadix
{

// Asks the file system for its name limit and takes the temporary file's suffix off it, so a limit
// of 255 leaves 248 bytes.
int nameMaxBytes(const QString &folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (limit <= 0)
        return kNameMaxFallback;
    return int(limit);
}

int photoNameBudget(const QString &folder)
{
    return nameMaxBytes(folder) - kSaveFileSuffixBytes;
}

} // namespace cromadix
