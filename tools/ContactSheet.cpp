// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.h"

#include "ButtonImages.h"
#include "PictureDrawing.h"
#include "PictureFiles.h"

#include <QFileInfo>

#include <algorithm>

namespace cromadix::pictures
{

// Works in two passes over the same rows: the first adds up the sheet's size, the second paints
// with the same gaps, so a change of spacing must be made in both. Only the names in the list are
// used; the images come from the files. The result is that of writePng().
bool writeSheet(const QDir &resources, const QList<std::pair<QString, QImage>> &pictures,
                const QString &bannerPath, const QString &path)
{
    struct Item {
        QString name;
        QImage image;
        int scale;
    };
    // Row 0 takes the cut-up image list, row 1 the other pictures with the banner last, row 2 the
    // cursors and row 3 the icons.
    QList<QList<Item>> rows(4);
    for (const auto &[name, unused] : pictures) {
        const QImage image(resources.filePath(name));
        if (name.startsWith(QLatin1String("icon/hicolor/")))
            rows[3].append({name.section(QLatin1Char('/'), 2, 2), image, 1}); // "16x16"
        else if (name == kImageListPath)
            for (int i = 0; i < image.width() / image.height(); ++i)
                rows[0].append({QStringLiteral("image%1").arg(i, 2, 10, QLatin1Char('0')),
                                image.copy(i * image.height(), 0, image.height(), image.height()),
                                8});
        else if (name.startsWith(QLatin1String("cursors/")))
            rows[2].append({QFileInfo(name).baseName(), image, 6});
        else
            rows[1].append({QFileInfo(name).fileName(), image, 8});
    }
    rows[1].append({QFileInfo(bannerPath).fileName(), QImage(resources.filePath(bannerPath)), 4});

    constexpr int kGap = 16, kLabel = 18;
    int width = 0, height = kGap;
    for (const auto &row : rows) {
        // Starting from one gap and adding one after each item leaves a margin at both ends: two
        // 16-pixel pictures at scale 8 need 16 + 144 + 144 = 304.
        int w = kGap, h = 0;
        for (const Item &item : row) {
            w += item.image.width() * item.scale + kGap;
            h = std::max(h, item.image.height() * item.scale);
        }
        width = std::max(width, w);
        height += h + kLabel + kGap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(120, 120, 130));
    QPainter p(&sheet);
    p.setFont(dejaVu(12, false, false));
    int y = kGap;
    for (const auto &row : rows) {
        int x = kGap, h = 0;
        for (const Item &item : row) {
            const QSize size = item.image.size() * item.scale;
            // Cells are 8 sheet pixels whatever the scale, so at scale 8 one cell lies behind one
            // picture pixel. The intersection trims the last cells when a size is no multiple of
            // 8.
            for (int cy = 0; cy < size.height(); cy += 8)
                for (int cx = 0; cx < size.width(); cx += 8)
                    p.fillRect(QRect(x + cx, y + cy, 8, 8).intersected(QRect(QPoint(x, y), size)),
                               (cx / 8 + cy / 8) % 2 ? QColor(150, 150, 160)
                                                     : QColor(178, 178, 188));
            // With no smoothing hint set, enlarging repeats pixels and keeps their edges hard.
            p.drawImage(QRect(QPoint(x, y), size), item.image);
            p.setPen(Qt::white);
            // The point is the text's baseline, 14 below the picture and so within the 18 kept for
            // the label.
            p.drawText(QPointF(x, y + size.height() + 14), item.name);
            x += size.width() + kGap;
            h = std::max(h, size.height());
        }
        y += h + kLabel + kGap;
    }
    p.end();
    return writePng(path, sheet);
}

} // namespace cromadix::pictures
