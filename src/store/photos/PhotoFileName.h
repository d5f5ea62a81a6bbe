// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NameLimit.h"

#include <QString>

namespace cromadix
{

// The player's name made safe to stand inside one file name. Every UTF-16 code unit that is
// one of the following becomes a single '_', so the length never changes:
//   - the folder separators '/' and '\';
//   - the characters common desktop file systems refuse: : * ? " < > |
//   - control characters: NUL, codes 1-31, 127, and anything else of category Cc (128-159);
//   - the bidirectional controls U+202A-U+202E and U+2066-U+2069, which could make a file
//     manager show the name's end reversed ("x\u202Eexe.pdb" as "xbdp.exe");
//   - a surrogate without its partner, so that the result always encodes to valid UTF-8;
//   - the dots at the very start of the name, which would hide the file.
// Everything else stays as typed: blanks around the name, other dots, accents, "ñ", other
// scripts and complete surrogate pairs. The name may be empty; the result is then empty too.
QString safeNamePart(const QString &name);

// safeNamePart(name), cut after its last whole character (grapheme cluster) that keeps the
// whole name within |maxBytes| bytes of UTF-8, + "_" + stamp + ".bmp". With a stamp from
// kPhotoStampFormat the result is never empty, "." or "..", never begins with a dot and holds
// no separator: it names a file directly inside the folder. The stamp and the extension are
// never cut; when they alone take more than |maxBytes| the name part is empty.
QString photoFileName(const QString &name, const QString &stamp,
                      int maxBytes = kNameMaxFallback - kSaveFileSuffixBytes);

// |folder| + the platform separator + photoFileName(name, stamp, photoNameBudget(folder)).
QString photoFilePath(const QString &folder, const QString &name, const QString &stamp);

} // namespace cromadix
