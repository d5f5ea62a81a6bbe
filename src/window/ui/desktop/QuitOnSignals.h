// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace cromadix
{

// A logout, `kill`, a closed terminal or Ctrl+C (SIGTERM, SIGHUP, SIGINT) closes the game as
// "Salir" does: the windows close, which keeps the game in play with its clock and lets go of
// its lock, and the program ends with status 0. The handler only writes a byte to a pipe; the
// closing runs in the event loop. One at a time, made after the application.
class QuitOnSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitOnSignals(QObject *parent = nullptr);
    ~QuitOnSignals() override; // the signals go back to their default

private:
    void closeAll();
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace cromadix
