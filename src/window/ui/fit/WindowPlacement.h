// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace cromadix
{

// Where a window whose frame is |frame| should stand so that it lies inside |area|: where it is
// when it fits, otherwise moved the least distance that makes it fit. On an axis where it is
// larger than the area, its top or left edge goes to the area's, keeping the title bar in reach.
QPoint placeInside(const QRect &frame, const QRect &area);

// Moves a top-level window whose inside stands, or is about to stand, at |client| within a
// frame of |frame| into the usable area (see usableArea) of the screen that holds the frame's
// top-left corner (the primary screen when none does), the least needed; leaves it alone when it
// fits.
void keepOnScreen(QWidget &window, const QRect &client, const QMargins &frame);

} // namespace cromadix
