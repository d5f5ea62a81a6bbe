// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QElapsedTimer>

#include <functional>

// The clocks a window under test reads: the system's until the test sets its own, at any moment,
// for the window asks through these members rather than copies of them.
namespace cromadix::test
{

struct SwappableClocks {
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::function<qint64()> steady = [started = startedNow()] { return started.elapsed(); };

    // Has the window's options read the clocks through this object.
    template <typename Options>
    void lendTo(Options &options)
    {
        options.now = [this] { return now(); };
        options.steady = [this] { return steady(); };
    }

private:
    static QElapsedTimer startedNow()
    {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }
};

} // namespace cromadix::test
