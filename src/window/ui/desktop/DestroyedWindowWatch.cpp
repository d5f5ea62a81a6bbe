// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DestroyedWindowWatch.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xproto.h>

namespace cromadix
{

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window;
    // Only a shown window: Qt destroys the windows of hidden or re-parented widgets itself.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->internalWinId() != gone)
            continue;
        // After this event has been handled, outside the platform's own dispatch.
        QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
            if (window)
                window->close();
        });
    }
    return false;
}

} // namespace cromadix
