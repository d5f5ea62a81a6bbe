// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace cromadix
{

// Loads Tahoma from Wine's metric-compatible fonts when they are installed and returns the family
// to use: "Tahoma", or a plain sans face when it is missing.
QString loadWindowFontFamily();

// A font of the window by its character height in pixels (the height without internal leading).
QFont windowFont(const QString &family, int pixels, bool bold = false);

} // namespace cromadix

namespace cromadix
{

// Line height and ascent as the window was designed: Tahoma's Windows metrics (ascent 2049 and
// descent 423 in 2048 units). Wine's Tahoma draws these sizes from bitmap strikes whose metrics
// are tighter, which would pack lines closer than the designed labels allow.
int designLineHeight(const QFont &font);
int designAscent(const QFont &font);

} // namespace cromadix

class QPainter;
class QRect;

namespace cromadix
{

// Draws a line of text with the painter's font, its baseline at (x, baseline). Wine's Tahoma Bold
// keeps one-pixel stems at these sizes, so bold text is struck twice a pixel apart, as Windows
// does when it makes a face bolder than drawn.
void drawDesignText(QPainter &painter, int x, int baseline, const QString &text);

// The same, centred in rect on the design line height.
void drawDesignTextCentred(QPainter &painter, const QRect &rect, const QString &text);

} // namespace cromadix
