// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace cromadix::e2e
{

// The outcome of running an outside tool to its end.
struct ToolRun {
    bool ok = false; // started, ended in time and returned 0
    int exitCode = -1;
    QByteArray out;
    QString error; // what went wrong, in words fit for a test failure
};

ToolRun runTool(const QString &program, const QStringList &args, const QProcessEnvironment &env,
                int timeoutMs = 30000);

// Children started with this end with the test program, even when it is killed (a CTest
// timeout), so no Xvfb or game is left running.
void endWithTestProgram(QProcess &child);

// Decodes an X window dump as xwd writes it: a big-endian header, a colour table, then the
// pixels in the byte order the header names. True colour at 24 or 32 bits a pixel, which is what
// a 24-bit Xvfb screen gives. A null image on failure, with the reason in *error.
QImage decodeXwd(const QByteArray &dump, QString *error);

// An Xvfb of our own, on a display it finds free, and the X tools aimed at it.
class XSession
{
public:
    XSession() = default;
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;
    ~XSession();

    // A 24-bit screen of |size|; the suites' usual one is 1280 x 1024.
    bool start(QString *error, QSize size = QSize(1280, 1024));
    // Openbox on the running server, with its stock settings, for the tests that need a window
    // manager; the others run on the bare server.
    bool startWindowManager(QString *error);
    void stop();
    bool running() const { return xvfb_.state() == QProcess::Running; }

    QString display() const { return display_; }
    // The caller's environment with DISPLAY aimed at this server.
    QProcessEnvironment environment() const;

    // The whole screen as shown, or a null image with the reason in *error.
    QImage grabScreen(QString *error) const;
    // One window's own picture. Bare Xvfb leaves a modal box black on the screen where it
    // overlaps another top-level window of the program, though the box has drawn itself; the
    // box's own picture is what a desktop's compositor would show.
    QImage grabWindow(qulonglong id, QString *error) const;

    // One xdotool command chain.
    ToolRun xdotool(const QStringList &args) const;
    // Mapped windows whose name matches the regular expression.
    QList<qulonglong> visibleWindows(const QString &nameRegex) const;
    // Where the window's inside stands on the screen; null when the window is gone.
    QRect windowGeometry(qulonglong id) const;
    QString windowName(qulonglong id) const;
    // The window with the frame its manager announces (_NET_FRAME_EXTENTS); the window alone
    // when there is none.
    QRect frameGeometry(qulonglong id) const;
    // A window property as xprop prints it after "=", or an empty string.
    QString property(qulonglong id, const QString &name) const;
    // The window a window is transient for (WM_TRANSIENT_FOR); 0 when none.
    qulonglong transientFor(qulonglong id) const;

private:
    QProcess xvfb_;
    QProcess windowManager_;
    std::unique_ptr<QTemporaryDir> windowManagerHome_;
    QString display_;
};

} // namespace cromadix::e2e
