// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

class QWidget;

namespace cromadix
{

class ScrollWindow;

// Keeps the main window within what its screen shows: as designed where it fits, inside a
// ScrollWindow where it does not, from the start and whenever the screen changes while the game
// runs (a resolution lowered, a monitor unplugged, the window moved to a smaller screen); always
// in a ScrollWindow under Wayland, whose compositor decides the window's size. The
// window itself is only moved into or out of the scroll area, so the game goes on as it was.
class WindowFit : public QObject
{
    Q_OBJECT
public:
    // |window| stays owned by its owner and must outlive this.
    explicit WindowFit(QWidget &window);
    ~WindowFit() override;

    // Shows the window, or the frame that holds it.
    void show();

    // What the player sees: the frame while the window is scrolled, the window otherwise.
    QWidget &top() const;
    bool scrolled() const { return frame_ != nullptr; }

private:
    // Follows the screen the shown top-level window is on, and its areas.
    void follow();
    // Whether the window must show in the scrolled form on its screen now.
    bool scrollNeeded() const;
    // The form that fits the screen now, switched to when it is another.
    void refit();
    void wrap();
    void unwrap();

    QWidget &window_;
    std::unique_ptr<ScrollWindow> frame_;
    QTimer settle_; // a change of screen comes as several signals: one refit after them
    QMetaObject::Connection screenChanged_;
    QMetaObject::Connection areaChanged_;
    QMetaObject::Connection geometryChanged_;
};

} // namespace cromadix
