// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cromadix
{

// Makes a rename or a removal in the folder of |path| reach the disk, so that a power cut after
// it cannot bring back what stood there before: the record's count is on the disk before the
// game it counted is removed. Best effort: a folder that cannot be opened is left as it is.
void syncFolderOf(const QString &path);

} // namespace cromadix
