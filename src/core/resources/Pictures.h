// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Pictures compiled into the program, read in the format their name ends with. Left to guess,
// Qt loads and asks every image plug-in installed (SVG, JPEG, ICO...) before its own PNG reader:
// a tenth of the start-up. ".argb" pictures are ready pixels (PackedPicture.h), read with no
// plug-in at all: every picture shown while the window first opens is one.
namespace cromadix
{

QImage readPicture(const QString &path);
QPixmap readPixmap(const QString &path);

} // namespace cromadix
