// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// Pictures stored as the pixels the window draws, for those read while the window first opens:
// decoding PNG costs more than the pictures are worth there, and the first image read also has
// Qt look through every image plug-in installed. make_pictures writes them beside their PNG.
//
// The format: "ARGB", the width and the height (16-bit little-endian), 1 if the picture has
// alpha and 0 if it is opaque, three zero bytes, then the pixels row after row, each a 32-bit
// little-endian premultiplied ARGB value (0xffRRGGBB when opaque).
namespace cromadix
{

QByteArray packPicture(const QImage &picture);

// A null image for anything that is not a whole packed picture.
QImage unpackPicture(QByteArrayView packed);

} // namespace cromadix
