// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// The sixteen-pixel pictures of the window's image list and the save button's face.
namespace cromadix::pictures
{

QImage crossOnDisc(const QColor &disc, const QColor &rim, const QColor &cross);
QImage bareCross();

struct MagnifierColours {
    QColor lens, glint, rim, handle, handleEdge;
};
QImage magnifier(const MagnifierColours &c);

QImage questionOnSquare();
QImage questionCutOut();
QImage restartArrows();
QImage tickOnSquare();
QImage floppy();
QImage openFolder();
QImage exitDoor();

// The image list's pictures side by side, in their order, as the program reads them.
inline const QString kImageListPath = QStringLiteral("images/imagelist.png");
QImage imageStrip(const QList<QImage> &pictures);

// Save button face, 50 x 40. The program keys out the colour of the bottom-left pixel, so the
// picture is drawn on pure white and nothing inside the drawings may be pure white.
QImage saveButton();

} // namespace cromadix::pictures
