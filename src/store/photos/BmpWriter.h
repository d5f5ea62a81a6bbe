// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace cromadix
{

// Size in bytes of the file encodeBmp32 writes for a width x height picture: the 54 bytes of
// headers plus 4 bytes a pixel. Empty when it does not fit the format's 32-bit size fields
// or when a side is negative.
std::optional<quint32> bmp32FileSize(int width, int height);

// The picture as a 32-bit uncompressed Windows bitmap, all fields little-endian:
//   file header (14): "BM", u32 file size, u16 0, u16 0, u32 pixel offset 54;
//   info header (40): u32 40, i32 width, i32 height (positive: rows bottom-up), u16 planes 1,
//                     u16 bits per pixel 32, u32 compression 0, u32 pixel bytes
//                     (width * height * 4), i32 0 and i32 0 (no resolution), u32 0 colours
//                     used, u32 0 important colours;
//   pixels: the bottom row first, each pixel blue, green, red, 0.
// The colours are those of image.convertToFormat(QImage::Format_RGB32): alpha is dropped.
// A null picture gives a 0 x 0 bitmap. Throws std::length_error when bmp32FileSize has no answer
// for its size.
QByteArray encodeBmp32(const QImage &image);

} // namespace cromadix
