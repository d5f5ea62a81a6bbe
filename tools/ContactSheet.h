// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QString>

#include <utility>

namespace cromadix::pictures
{

// Everything written, enlarged, on a checkerboard so transparency shows: the pictures as read
// back from |resources|, and the banner at |bannerPath| beside them.
bool writeSheet(const QDir &resources, const QList<std::pair<QString, QImage>> &pictures,
                const QString &bannerPath, const QString &path);

} // namespace cromadix::pictures
