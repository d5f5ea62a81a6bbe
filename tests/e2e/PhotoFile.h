// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace cromadix::e2e
{

// 54 bytes of headers and 596 x 724 pixels of 4 bytes: a photo of the window at its designed size.
inline constexpr qint64 kPhotoBytes = 1'726'070;

// A photo read as the file is laid out (a 32-bit bottom-up bitmap of the designed client size);
// a null image and the reason when any header field or fourth byte is not what the game writes.
QImage readPhoto(const QByteArray &file, QString *error);

} // namespace cromadix::e2e
