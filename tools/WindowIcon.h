// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace cromadix::pictures
{

// Window icon: four pegs, as on the board. One design on a 48-unit square, drawn as the window's
// 48-pixel picture, as the desktop theme's sizes and as a scalable SVG, so all of them agree.
inline constexpr qreal kIconUnits = 48;

// Where the pegs stand: the window's own icon is the designed white square; the desktop theme's
// copies stand on nothing, so that a software centre's or a dock's own colour shows round them.
enum class IconGround { White, Clear };

// The icon at |pixels| square: on white, opaque at 24 bits a pixel; clear, 32 bits with alpha.
QImage windowIcon(int pixels = int(kIconUnits), IconGround ground = IconGround::White);

// The desktop theme's icon as SVG, for its scalable size: clear, as its PNG sizes.
QByteArray windowIconSvg();

} // namespace cromadix::pictures
