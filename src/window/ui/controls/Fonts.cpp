// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace cromadix
{

// Picks the window's font family and places text by fixed design metrics instead of the font's
// own. Each file that exists is registered, and the first to yield a family names it, so the bold
// file alone is enough. The drawing functions below rely on designLineHeight() and designAscent()
// for vertical placement.
QString loadWindowFontFamily()
{
    static const char *const files[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                        "/usr/share/wine/fonts/tahomabd.ttf"};
    QString family;
    for (const char *file : files) {
        if (!QFile::exists(QString::fromLatin1(file)))
            continue;
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty() && family.isEmpty())
            family = families.first();
    }
    return family.isEmpty() ? QStringLiteral("DejaVu Sans") : family;
}

QFont windowFont(const QString &family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace cromadix

namespace cromadix
{

namespace
{
int pixelSizeOf(const QFont &font)
{
    // pixelSize() is -1 for a font set in points, which is converted at 96 dpi: 9 pt gives 12 px.
    return font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96 / 72);
}
} // namespace

int designLineHeight(const QFont &font)
{
    // For 11 px: 11 * 2472 / 2048 = 13.28, so 13.
    return qRound(pixelSizeOf(font) * 2472 / 2048.0);
}
int designAscent(const QFont &font)
{
    return qRound(pixelSizeOf(font) * 2049 / 2048.0);
}

} // namespace cromadix

#include <QPainter>

namespace cromadix
{

void drawDesignText(QPainter &painter, int x, int baseline, const QString &text)
{
    painter.drawText(x, baseline, text);
    if (painter.font().bold())
        painter.drawText(x + 1, baseline, text);
}

void drawDesignTextCentred(QPainter &painter, const QRect &rect, const QString &text)
{
    const QFont &font = painter.font();
    // Bold text is one pixel wider because of its second strike.
    const int width = QFontMetrics(font).horizontalAdvance(text) + (font.bold() ? 1 : 0);
    const int x = rect.x() + (rect.width() - width) / 2;
    // With an 11 px font in a rect 25 px high: (25 - 13) / 2 + 11 puts the baseline 17 px below
    // the top.
    const int baseline =
        rect.y() + (rect.height() - designLineHeight(font)) / 2 + designAscent(font);
    drawDesignText(painter, x, baseline, text);
}

} // namespace cromadix
