// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace cromadix
{

// Whether the display a Qt platform would draw on answers: for "xcb", the X server named by
// DISPLAY accepts a connection on its local socket; for "wayland…", the compositor's socket
// (WAYLAND_DISPLAY, or "wayland-0", in XDG_RUNTIME_DIR unless a full path) does. A display on
// another host is taken as answering, as is a Wayland socket handed over as WAYLAND_SOCKET:
// only what can be asked at once, without waiting on the network, is asked. Never opens Qt.
bool displayAnswers(const QString &platform,
                    const std::function<QByteArray(const char *)> &environment);

} // namespace cromadix
