// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

class QScreen;
class QWidget;

namespace cromadix
{

// The frame a window manager is taken to put round a window before the real one is known (it
// is only once the window is on the screen), in the screen's pixels: a title bar and thin
// borders, a little more than most managers draw.
inline constexpr QMargins kExpectedFrame{4, 36, 4, 4};

// The largest device pixel ratio, in steps of 1/20, neither below 1 nor above |current|, at
// which a window whose inside is |client| (in pixels at a ratio of 1) with a frame of |frame|
// fits an area of |area| screen pixels, with a logical pixel to spare on each side at a
// fractional ratio (see usableArea); 1 when none does.
qreal ratioToFit(QSize client, QMargins frame, QSize area, qreal current);

// Whether a window whose inside is |client| (logical pixels) with a frame of |frame| fits
// inside |area| (logical pixels).
bool fitsInside(QSize client, QMargins frame, const QRect &area);

// Under Wayland a client is told neither where the panels are nor, with Qt 6.4 (which takes no
// configure_bounds from the compositor), how large it may be: Qt reports the whole output as
// available. So much of the output's width and height is left for the desktop's panels and docks,
// as large as the usual ones (32 to 48 pixels).
inline constexpr int kWaylandPanelRoom = 48;

// Whether the game runs as a Wayland client.
bool onWayland();

// The part of |screen|'s available area (logical pixels) within which a window stays inside the
// available area in the screen's own pixels too: the same at a whole device pixel ratio, one
// logical pixel less on each side inside the screen at a fractional one; under Wayland less
// kWaylandPanelRoom across and down.
QRect usableArea(const QScreen &screen);

// The screen a window shows on, or will open on; the primary screen when none holds it.
QScreen *screenOf(const QWidget &window);

// The frame the window manager put round |window|, once known; kExpectedFrame, in the window's
// logical pixels, before.
QMargins frameOf(const QWidget &window);

// Before any window exists: the value of QT_SCALE_FACTOR that brings the main window, as
// designed and with a frame, within the available area of the screen it opens on, when that
// screen's device pixel ratio is above 1 and too large for it; nothing when it fits as it is
// (or the ratio is already 1). The answer keeps any factor the player set.
std::optional<qreal> scaleFactorToFit();

} // namespace cromadix
