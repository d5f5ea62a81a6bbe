// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace cromadix
{

namespace
{

// The start of a span of |length| placed at |start|, moved the least into [low, high].
int placeSpan(int start, int length, int low, int high)
{
    if (start + length - 1 > high)
        start = high - length + 1;
    return start < low ? low : start;
}

} // namespace

QPoint placeInside(const QRect &frame, const QRect &area)
{
    return {placeSpan(frame.left(), frame.width(), area.left(), area.right()),
            placeSpan(frame.top(), frame.height(), area.top(), area.bottom())};
}

void keepOnScreen(QWidget &window, const QRect &client, const QMargins &frame)
{
    const QRect outer = client.marginsAdded(frame);
    QScreen *screen = QGuiApplication::screenAt(outer.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint at = placeInside(outer, usableArea(*screen));
    // The inside is placed, not the frame: the widget's own idea of its frame may lag behind.
    if (at != outer.topLeft())
        window.setGeometry(QRect(at + QPoint(frame.left(), frame.top()), client.size()));
}

} // namespace cromadix
