// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayProbe.h"

#include <QFile>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace cromadix
{

namespace
{

// A connection to the local socket at |path|; |abstract| for Linux's abstract namespace.
bool socketAnswers(const QByteArray &path, bool abstract)
{
    // Zeroed, so the abstract name's leading NUL and the path's closing NUL are already in place.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    // The path and one NUL, before or after it, must fit in sun_path; a longer name counts as no
    // answer rather than being cut short.
    if (path.isEmpty() || std::size_t(path.size()) + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), std::size_t(path.size()));
    // An abstract name is bounded by this length alone, so a closing NUL must not be counted, or
    // it would be part of the name. For "/tmp/.X11-unix/X0", 17 bytes, both kinds add 18 to the
    // offset of sun_path.
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset +
                                       std::size_t(path.size()) + (abstract ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true; // nothing learnt: Qt will tell
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr *>(&address), length) == 0;
    ::close(fd);
    return connected;
}

// DISPLAY is "[host]:number[.screen]", or "unix:number", or the socket's own path.
bool xServerAnswers(const QByteArray &display)
{
    if (display.startsWith('/'))
        return true; // a launcher's socket path: not asked here
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0)
        return false;
    const QByteArray host = display.left(colon);
    if (!host.isEmpty() && host != "unix")
        return true; // over the network: not asked here
    bool number = false;
    // ":1.0" gives display 1, the screen being dropped; ":" or ":x" gives no number and counts as
    // no answer.
    const int n = display.mid(colon + 1).split('.').value(0).toInt(&number);
    if (!number || n < 0)
        return false;
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(n);
    // A server may listen on either kind of socket, so one that accepts is enough.
    return socketAnswers(path, true) || socketAnswers(path, false);
}

bool compositorAnswers(const std::function<QByteArray(const char *)> &environment)
{
    // This holds the descriptor of a connection already open, so there is no name to look up.
    if (!environment("WAYLAND_SOCKET").isEmpty())
        return true;
    QByteArray name = environment("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    if (name.startsWith('/'))
        return socketAnswers(name, false);
    const QByteArray runtime = environment("XDG_RUNTIME_DIR");
    // A relative name means nothing without the runtime folder, so an unset one counts as no
    // answer.
    return !runtime.isEmpty() && socketAnswers(runtime + '/' + name, false);
}

} // namespace

bool displayAnswers(const QString &platform,
                    const std::function<QByteArray(const char *)> &environment)
{
    if (platform == QLatin1String("xcb")) {
        const QByteArray display = environment("DISPLAY");
        return !display.isEmpty() && xServerAnswers(display);
    }
    if (platform.startsWith(QLatin1String("wayland")))
        return compositorAnswers(environment);
    // Any other platform is not probed and never held back here.
    return true;
}

} // namespace cromadix
