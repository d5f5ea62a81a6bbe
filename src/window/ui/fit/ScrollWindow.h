// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

#include <optional>

class QTimer;

namespace cromadix
{

// The main window on a screen too small for it: the designed window, unchanged and at its
// designed size, inside a scroll area that fits the screen's available area. The window itself
// still handles everything; this frame only lends it its title, scrolls, and passes on a close.
class ScrollWindow : public QScrollArea
{
    Q_OBJECT
public:
    // Whether |window|, as designed and with a frame, is larger than the usable area (see
    // usableArea) of the screen it opens on.
    static bool needed(const QWidget &window);

    // Holds |inside|, which stays owned by its owner; it is handed back, a window of its own
    // again (hidden), when this frame goes. The frame's inside first stands at |at|, or where the
    // window's would by design.
    explicit ScrollWindow(QWidget &inside, std::optional<QPoint> at = std::nullopt);
    ~ScrollWindow() override;

    // Sizes the frame to the window, or to the usable area of its screen when that is smaller,
    // and moves it within that area (where the platform lets a window be moved).
    void fitToScreen();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void scrollTowardsPointer();

    QWidget &inside_;
    Qt::WindowFlags insideFlags_;  // the window's own, given back with it
    std::optional<QPoint> at_;     // where the inside first stands, when not by design
    QTimer *dragScroll_ = nullptr; // scrolls while a peg is dragged against an edge
    bool framed_ = false;          // fitted again once the window manager's frame is known
};

} // namespace cromadix
