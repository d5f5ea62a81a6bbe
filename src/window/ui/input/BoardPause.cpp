// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardPause.h"

#include "DailyTexts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

namespace cromadix
{

namespace
{

// The board hidden: the window's background with the word of the pause, and a click resumes.
class PauseCover : public QWidget
{
public:
    PauseCover(QWidget &window, std::function<void()> resume)
        : QWidget(&window), resume_(std::move(resume))
    {
        setObjectName(QStringLiteral("PauseCover"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, texts::kPaused);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        resume_();
    }

private:
    std::function<void()> resume_;
};

bool isModifierOnly(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

BoardPause::BoardPause(QWidget &window, const QRect &area, Actions actions)
    : QObject(&window), window_(window),
      cover_(new PauseCover(window, [this] { actions_.resume(); })), actions_(std::move(actions))
{
    cover_->setGeometry(area);
    away_.setSingleShot(true);
    away_.setInterval(kAwayMs);
    // Still away when the time is up: no window of the game's has the focus.
    connect(&away_, &QTimer::timeout, this, [this] {
        if (!QGuiApplication::focusWindow())
            actions_.pause();
    });
    // Only the board's own window losing the focus to another program counts: a box of the
    // game's that closes without handing the focus back (no window manager) does not.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *now) {
        const bool wasBoard = lastFocus_ && lastFocus_ == window_.window()->windowHandle();
        lastFocus_ = now;
        if (now)
            away_.stop();
        else if (wasBoard && window_.isVisible())
            away_.start();
    });
    qApp->installEventFilter(this);
}

void BoardPause::show(bool paused)
{
    if (paused == cover_->isVisible())
        return;
    cover_->setVisible(paused);
    if (paused)
        cover_->raise();
}

bool BoardPause::covering() const
{
    return cover_->isVisible();
}

bool BoardPause::inWindow(const QObject *object) const
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    // The window, or the frame that holds it on a small screen, with what they hold.
    return widget && widget->window() == window_.window();
}

bool BoardPause::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange: {
        // The frame that holds the window on a small screen is the one minimized then.
        const auto *top = qobject_cast<const QWidget *>(watched);
        if (top && top == window_.window() && top->isMinimized())
            actions_.pause();
        break;
    }
    case QEvent::KeyPress:
        if (covering() && inWindow(watched) && !isModifierOnly(*static_cast<QKeyEvent *>(event))) {
            actions_.resume();
            return true;
        }
        break;
    case QEvent::KeyRelease:
        return covering() && inWindow(watched);
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace cromadix
