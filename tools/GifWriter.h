// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// GIF89a writer: one still frame, a full 256-entry global colour table and one transparent
// index. Qt reads GIF but has no writer for it.
namespace cromadix::pictures
{

inline constexpr int kTransparentIndex = 255;

struct IndexedPicture {
    std::vector<QRgb> palette; // at most 255 colours; index 255 is the transparent one
    std::vector<quint8> indices;
    int width = 0, height = 0;
};

// The picture's colours cut down to a palette; clear pixels take the transparent index.
IndexedPicture quantise(const QImage &picture);

// The picture as a reader of the GIF should see it.
QImage expand(const IndexedPicture &picture);

QByteArray encodeGif(const IndexedPicture &picture);

} // namespace cromadix::pictures
