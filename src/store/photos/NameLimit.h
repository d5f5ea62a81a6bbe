// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cromadix
{

// What most file systems on Linux take in one file name, and what is assumed where a folder
// cannot tell.
inline constexpr int kNameMaxFallback = 255;

// QSaveFile may write through a temporary file named after the photo plus ".XXXXXX", which must
// fit as well.
inline constexpr int kSaveFileSuffixBytes = 7;

// The longest file name, in bytes of its encoded form, that the file system holding |folder|
// takes; kNameMaxFallback when it cannot be asked (the folder is missing, or sets no limit).
int nameMaxBytes(const QString &folder);

// The longest photo file name, in bytes, that can be saved into |folder|.
int photoNameBudget(const QString &folder);

} // namespace cromadix
