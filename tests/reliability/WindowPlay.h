// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RandomPlay.h"
#include "WindowFixture.h"

#include <QDateTime>

#include <utility>

namespace cromadix::test
{

inline QWidget &widgetOf(BoardControl &control)
{
    return *dynamic_cast<QWidget *>(&control);
}

// The live window as a player's board: every move is a real mouse event on the window.
class WindowPlay final : public PlayedBoard
{
public:
    WindowPlay()
    {
        // A clock the run moves on, so each win has its own stamp and the photo's name is known.
        w.now = [this] { return now; };
    }

    const GameController &game() override { return w.view().game(); }
    BoardControl &rows() override { return *w.ui().Panel1; }
    BoardControl &palette() override { return *w.ui().Panel14; }
    BoardControl &secret() override { return *w.ui().Panel15; }
    BoardControl &keyRows() override { return *w.ui().Panel16; }
    bool checkEnabled() override { return w.ui().Button1->isEnabled(); }
    bool clockRunning() override { return w.ui().Timer1->isActive(); }
    QString name() override { return w.ui().Edit1->text(); }

    void drag(BoardControl &source, BoardControl &target) override
    {
        now = now.addMSecs(700);
        w.dragPeg(&widgetOf(source), &widgetOf(target));
    }
    void check() override
    {
        now = now.addMSecs(1500);
        w.click(w.ui().Button1);
    }
    void restart() override { w.click(w.ui().Button2); }
    QStringList takeMessages() override { return std::exchange(w.messages, {}); }
    bool guardsDeadPegs() const override { return true; }

    Window w;
    QDateTime now{QDate(2013, 2, 21), QTime(18, 0)};
};

} // namespace cromadix::test
