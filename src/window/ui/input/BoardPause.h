// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

class QKeyEvent;

namespace cromadix
{

// What a pause shows and what ends it. While the game is paused a cover in the window's own
// background colour lies over the rows, the key pegs and the palette, so that a pause shows
// nothing to think over; any key pressed in the window, or a click on the cover, resumes. The
// game also pauses by itself when its window is minimized, or when another program has had the
// focus for kAwayMs.
class BoardPause : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAwayMs = 3000;

    struct Actions {
        std::function<void()> pause;  // the game pauses, if one is in play
        std::function<void()> resume; // the game resumes
    };
    // |window| is the game's window, |area| the part of it the cover hides.
    BoardPause(QWidget &window, const QRect &area, Actions actions);

    // The cover shown or taken away, as the game is paused or not.
    void show(bool paused);
    bool covering() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inWindow(const QObject *object) const;

    QWidget &window_;
    QWidget *cover_;
    Actions actions_;
    QTimer away_;
    QPointer<QWindow> lastFocus_; // the game's window that had the focus last, if any
};

} // namespace cromadix
