// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DonationBanner.h"
#include "PictureDrawing.h"

#include <QFontMetricsF>
#include <QLinearGradient>

namespace cromadix::pictures
{

namespace
{

// The style picks both the body colour and the decoration and must be 0 to 5, as it indexes
// kBodies unchecked. The painter's state is saved and restored so that the clip of one tile does
// not cut off what is drawn next.
void drawCardTile(QPainter &p, const QRectF &r, int style)
{
    static const QColor kBodies[] = {QColor(25, 45, 120),  QColor(55, 55, 60),
                                     QColor(30, 130, 75),  QColor(120, 175, 225),
                                     QColor(105, 60, 150), QColor(235, 125, 35)};
    p.save();
    p.setPen(QPen(QColor(150, 150, 155), 1.0));
    p.setBrush(kBodies[style]);
    p.drawRoundedRect(r, 2.0, 2.0);
    // Set after the outline is drawn and one pixel inside it, so decorations that span the full
    // width leave the border intact.
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    const QPointF c = r.center();
    switch (style) {
    case 0: // a band low down
        p.fillRect(QRectF(r.left(), r.bottom() - 4, r.width(), 2), QColor(235, 185, 50));
        break;
    case 1: // two rings side by side
        p.setBrush(QColor(60, 190, 190));
        // The centres are 5 apart and the radii 3.3, so the two overlap by 1.6 and the second lies
        // on top.
        p.drawEllipse(c - QPointF(2.5, 0), 3.3, 3.3);
        p.setBrush(QColor(175, 215, 70));
        p.drawEllipse(c + QPointF(2.5, 0), 3.3, 3.3);
        break;
    case 2: // a stripe across
        p.fillRect(QRectF(r.left(), r.top() + 3, r.width(), 3), QColor(240, 240, 232));
        break;
    case 3: // a chip
        p.setBrush(QColor(225, 190, 80));
        p.drawRoundedRect(QRectF(r.left() + 3, c.y() - 2, 5, 4), 1, 1);
        break;
    case 4: // slanted stripes
        p.setPen(QPen(QColor(200, 170, 230), 1.5));
        for (int i = 0; i < 3; ++i) {
            // In a tile 17 wide the lines start 3, 8 and 13 from the left and lean 6 to the right;
            // the last would end at 19 and is cut by the clip.
            const qreal x = r.left() + 3 + 5 * i;
            p.drawLine(QPointF(x, r.bottom()), QPointF(x + 6, r.top()));
        }
        break;
    default: // one ring
        p.setPen(QPen(QColor(250, 235, 200), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 3.5, 3.5);
        break;
    }
    p.restore();
}

} // namespace

QImage donationBanner()
{
    QImage image = blank(152, 80);
    {
        Drawing d(image);
        QPainter &p = d.painter;
        const QColor navy(0, 45, 125);

        // word mark
        const QFont mark = dejaVu(22, true, true);
        const QFont tradeMark = dejaVu(14, true, false);
        const QString word = QStringLiteral("PayPal");
        const QString tm = QString(QChar(0x2122));
        const qreal wordWidth = QFontMetricsF(mark).horizontalAdvance(word);
        // Centres the word and its sign as one unit, so both are measured in their own fonts
        // before anything is drawn. The sign is then set 1 closer to the word and 7 higher.
        const qreal x0 =
            (image.width() - wordWidth - QFontMetricsF(tradeMark).horizontalAdvance(tm)) / 2;
        p.setPen(navy);
        p.setFont(mark);
        p.drawText(QPointF(x0, 20), word);
        p.setFont(tradeMark);
        p.drawText(QPointF(x0 + wordWidth - 1, 13), tm);

        // the button
        const QRectF pill(14.5, 27.5, 123.0, 25.0);
        QLinearGradient fill(pill.topLeft(), pill.bottomLeft());
        fill.setColorAt(0.0, QColor(255, 225, 120));
        fill.setColorAt(0.5, QColor(255, 197, 60));
        fill.setColorAt(1.0, QColor(243, 158, 28));
        p.setPen(QPen(QColor(190, 120, 25), 1.0));
        p.setBrush(fill);
        // A corner radius of half the height, 12.5, turns both ends into half circles.
        p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        p.setPen(navy);
        p.setFont(dejaVu(16, true, true));
        p.drawText(pill, Qt::AlignCenter, QStringLiteral("Donar"));

        // ways to pay: six cards and a bank account
        for (int i = 0; i < 6; ++i)
            drawCardTile(p, QRectF(1.5 + 19 * i, 61.5, 17, 13), i);
        // The sixth card runs from 96.5 to 113.5, so this box follows after the same gap of 2 as
        // between cards and ends at 150.5, inside the width of 152. Changing the card step or
        // count means moving it.
        const QRectF bank(115.5, 61.5, 35.0, 13.0);
        p.setPen(QPen(QColor(150, 150, 155), 1.0));
        p.setBrush(QColor(238, 240, 236));
        p.drawRoundedRect(bank, 2.0, 2.0);
        p.setPen(QColor(55, 60, 70));
        p.setFont(dejaVu(6, false, false));
        // The two lines of text are centred in boxes from 62 to 68.5 and from 67.5 to 74; they
        // overlap by 1 because the tile is so low.
        p.drawText(bank.adjusted(0, 0.5, 0, -6.0), Qt::AlignCenter, QStringLiteral("Cuenta"));
        p.drawText(bank.adjusted(0, 6.0, 0, -0.5), Qt::AlignCenter, QStringLiteral("bancaria"));
    }
    return crisp(image);
}

} // namespace cromadix::pictures
