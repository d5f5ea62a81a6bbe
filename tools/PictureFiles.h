// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GifWriter.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Writing the pictures, each into its folder, saying on the error stream what could not be written.
namespace cromadix::pictures
{

bool writeFile(const QString &path, const QByteArray &bytes);
bool writePng(const QString &path, const QImage &image);

// The banner is only worth writing if Qt's own reader gives back exactly what was quantised.
bool gifReadsBack(const QString &path, const IndexedPicture &picture);

} // namespace cromadix::pictures
