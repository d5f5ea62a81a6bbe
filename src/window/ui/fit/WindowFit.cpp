// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFit.h"

#include "ScreenFit.h"
#include "ScrollWindow.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace cromadix
{

namespace
{

// A change of screen comes as a change of its geometry, then of its available area once the
// window manager has placed its panels again: the form is chosen after the last of them.
constexpr int kSettleMs = 150;
// While a dialog of the window is open or a peg is dragged, the switch waits this long at a time.
constexpr int kBusyMs = 400;

// The focus and activation of the window, given back after it changed form.
struct Keys {
    QPointer<QWidget> focus;
    bool active = false;
};

Keys keysOf(const QWidget &window)
{
    QWidget *focus = QApplication::focusWidget();
    return {window.isAncestorOf(focus) ? focus : nullptr, window.isActiveWindow()};
}

void giveBack(const Keys &keys, QWidget &top)
{
    if (keys.focus)
        keys.focus->setFocus(Qt::OtherFocusReason);
    if (keys.active)
        top.activateWindow();
}

} // namespace

WindowFit::WindowFit(QWidget &window) : window_(window)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &WindowFit::refit);
    if (scrollNeeded())
        frame_ = std::make_unique<ScrollWindow>(window_);
    const auto later = [this] { settle_.start(kSettleMs); };
    connect(qApp, &QGuiApplication::screenAdded, this, later);
    connect(qApp, &QGuiApplication::screenRemoved, this, later);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, later);
}

WindowFit::~WindowFit() = default;

QWidget &WindowFit::top() const
{
    return frame_ ? static_cast<QWidget &>(*frame_) : window_;
}

void WindowFit::show()
{
    top().show();
    follow();
}

void WindowFit::follow()
{
    disconnect(screenChanged_);
    disconnect(areaChanged_);
    disconnect(geometryChanged_);
    QWindow *handle = top().windowHandle();
    if (!handle)
        return;
    const auto later = [this] { settle_.start(kSettleMs); };
    screenChanged_ = connect(handle, &QWindow::screenChanged, this, [this, later] {
        follow();
        later();
    });
    if (QScreen *screen = handle->screen()) {
        areaChanged_ = connect(screen, &QScreen::availableGeometryChanged, this, later);
        geometryChanged_ = connect(screen, &QScreen::geometryChanged, this, later);
    }
}

bool WindowFit::scrollNeeded() const
{
    // A Wayland compositor may give the window less than it asks for (a tiling one does), and
    // the window knows neither its panels nor where it stands: the frame lets it be made smaller
    // and still show all of itself, and at its designed size shows it as designed.
    return onWayland() || ScrollWindow::needed(window_);
}

void WindowFit::refit()
{
    if (!top().isVisible())
        return;
    // Not from under an open dialog of the window, nor from under a dragged peg.
    if (QApplication::activeModalWidget() || QWidget::mouseGrabber() ||
        QGuiApplication::mouseButtons() != Qt::NoButton) {
        settle_.start(kBusyMs);
        return;
    }
    const bool needed = scrollNeeded();
    if (needed && !frame_)
        wrap();
    else if (!needed && frame_)
        unwrap();
    else if (frame_)
        frame_->fitToScreen();
    else
        keepOnScreen(window_, window_.geometry(), frameOf(window_));
}

void WindowFit::wrap()
{
    const Keys keys = keysOf(window_);
    frame_ = std::make_unique<ScrollWindow>(window_, window_.geometry().topLeft());
    frame_->show();
    follow();
    giveBack(keys, *frame_);
    if (keys.focus)
        frame_->ensureWidgetVisible(keys.focus);
}

void WindowFit::unwrap()
{
    const Keys keys = keysOf(window_);
    const QRect inside(frame_->geometry().topLeft(), window_.size());
    const QMargins frame = frameOf(*frame_);
    frame_.reset();
    window_.setGeometry(inside);
    keepOnScreen(window_, inside, frame);
    window_.show();
    follow();
    giveBack(keys, window_);
}

} // namespace cromadix
