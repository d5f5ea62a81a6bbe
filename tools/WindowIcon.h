#pragma once

#include <QByteArray>
#include <QImage>

namespace cromadix::pictures
{

// Window icon: four pegs, as on the board. One design on a 48-unit square, drawn as the window's
// 48-pixel picture, as the desktop theme's sizes and as a scalable SVG, so all of them agree.
inline constexpr qreal kIconUnits = 48;

// The icon at |pixels| square: opaque, 24 bits a pixel.
QImage windowIcon(int pixels = int(kIconUnits));

// The same icon as SVG, for the desktop theme's scalable size.
QByteArray windowIconSvg();

} // namespace cromadix::pictures
