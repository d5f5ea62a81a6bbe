// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFit.h"

#include "Layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace cromadix
{

namespace
{

bool fractional(qreal ratio)
{
    return !qFuzzyCompare(ratio, std::round(ratio));
}

} // namespace

qreal ratioToFit(QSize client, QMargins frame, QSize area, qreal current)
{
    const auto fitsAt = [&](qreal ratio) {
        // Qt rounds a window's size up to whole pixels; usableArea takes a logical pixel off
        // each side at a fractional ratio.
        const qreal spare = fractional(ratio) ? 2 * ratio : 0;
        return std::ceil(client.width() * ratio) + frame.left() + frame.right() + spare <=
                   area.width() &&
               std::ceil(client.height() * ratio) + frame.top() + frame.bottom() + spare <=
                   area.height();
    };
    if (fitsAt(current))
        return current;
    // Steps of 1/20 keep the pixels of a row of pegs even; finer ones gain a few pixels at most.
    for (int twentieths = int(std::floor(current * 20)); twentieths > 20; --twentieths)
        if (fitsAt(twentieths / 20.0))
            return twentieths / 20.0;
    return 1;
}

bool fitsInside(QSize client, QMargins frame, const QRect &area)
{
    return client.width() + frame.left() + frame.right() <= area.width() &&
           client.height() + frame.top() + frame.bottom() <= area.height();
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect usableArea(const QScreen &screen)
{
    QRect area = screen.availableGeometry();
    if (onWayland())
        area.adjust(0, 0, -kWaylandPanelRoom, -kWaylandPanelRoom);
    if (!fractional(screen.devicePixelRatio()))
        return area;
    // Qt maps a window's position (from the screen's origin) and its size to device pixels each
    // rounded, and the area itself was rounded to logical pixels: a window against an edge may
    // land a device pixel beyond it. The screen's own top and left edges are exact.
    const QRect whole = screen.geometry();
    return area.adjusted(area.left() > whole.left() ? 1 : 0, area.top() > whole.top() ? 1 : 0, -1,
                         -1);
}

QScreen *screenOf(const QWidget &window)
{
    if (QScreen *screen = window.window()->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

QMargins frameOf(const QWidget &window)
{
    const QWindow *handle = window.window()->windowHandle();
    if (handle) {
        const QMargins frame = handle->frameMargins();
        if (!frame.isNull())
            return frame;
    }
    // Before the window is mapped, or with no manager at all: the manager's frame is in screen
    // pixels, the window's sizes in logical ones.
    const qreal ratio = screenOf(window) ? screenOf(window)->devicePixelRatio() : 1;
    const auto logical = [ratio](int pixels) { return int(std::ceil(pixels / ratio)); };
    return {logical(kExpectedFrame.left()), logical(kExpectedFrame.top()),
            logical(kExpectedFrame.right()), logical(kExpectedFrame.bottom())};
}

std::optional<qreal> scaleFactorToFit()
{
    QScreen *screen = QGuiApplication::screenAt(layout::kWindowPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const qreal ratio = screen->devicePixelRatio();
    if (ratio <= 1)
        return std::nullopt;
    const QSize area = (QSizeF(usableArea(*screen).size()) * ratio).toSize();
    const qreal fitting = ratioToFit(layout::kClientSize, kExpectedFrame, area, ratio);
    if (fitting >= ratio)
        return std::nullopt;
    // The ratio is the player's factor times the screen's own: only the first can be changed.
    bool set = false;
    const qreal own = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    return (set && own > 0 ? own : 1.0) * fitting / ratio;
}

} // namespace cromadix
