// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>

// What every picture family draws with.
namespace cromadix::pictures
{

// A clear picture to draw on.
QImage blank(int width, int height);

// Every pixel either fully opaque or fully clear: partial alpha would leave a halo of whatever
// colour the picture happens to be shown on, and GIF and colour-key transparency can't hold it.
QImage crisp(const QImage &drawn);

// A painter on the picture with antialiased lines and text.
struct Drawing {
    explicit Drawing(QImage &image) : painter(&image)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
    }
    QPainter painter;
};

QPen roundPen(const QColor &colour, qreal width);

// DejaVu Sans without hinting, so text looks the same at every size on every machine.
QFont dejaVu(int pixelSize, bool bold, bool italic);

} // namespace cromadix::pictures
