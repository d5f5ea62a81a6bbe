// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScrollWindow.h"

#include "Layout.h"
#include "ScreenFit.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace cromadix
{

namespace
{

// How near an edge of the view a dragged peg starts the scrolling, and how far each step goes.
constexpr int kDragScrollBand = 24;
constexpr int kDragScrollStep = 12;

} // namespace

bool ScrollWindow::needed(const QWidget &window)
{
    const QScreen *screen = screenOf(window);
    return screen && !fitsInside(window.size(), frameOf(window), usableArea(*screen));
}

ScrollWindow::ScrollWindow(QWidget &inside, std::optional<QPoint> at)
    : inside_(inside), insideFlags_(inside.windowFlags()), at_(at)
{
    setObjectName(QStringLiteral("ScrollWindow"));
    setFrameShape(QFrame::NoFrame);
    // The keys go to the window's controls, and on to the window, as when it stands alone.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWindowTitle(inside.windowTitle());
    setWindowIcon(inside.windowIcon());
    // Never larger than the window it holds: around it there is nothing to show.
    setMaximumSize(inside.size());
    setWidget(&inside);
    inside.installEventFilter(this);

    dragScroll_ = new QTimer(this);
    dragScroll_->setInterval(40);
    connect(dragScroll_, &QTimer::timeout, this, &ScrollWindow::scrollTowardsPointer);
    // Only on a small screen does the game watch the pointer: the dragged peg has it grabbed.
    qApp->installEventFilter(this);
    fitToScreen();
}

ScrollWindow::~ScrollWindow()
{
    qApp->removeEventFilter(this);
    inside_.removeEventFilter(this);
    takeWidget();
    inside_.setParent(nullptr, insideFlags_);
}

void ScrollWindow::fitToScreen()
{
    const QScreen *screen = screenOf(*this);
    if (!screen)
        return;
    const QRect area = usableArea(*screen);
    const QMargins frame = frameOf(*this);
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize whole = inside_.size();
    // A bar on one side takes room from the other, which may then need its own.
    bool across = whole.width() > room.width();
    bool down = whole.height() + (across ? bar : 0) > room.height();
    across = whole.width() + (down ? bar : 0) > room.width();
    const QSize size(qMin(whole.width() + (down ? bar : 0), room.width()),
                     qMin(whole.height() + (across ? bar : 0), room.height()));
    // A Wayland compositor may size the frame itself, a little smaller than the window: room for
    // both bars then, rather than a bar that hides a strip of the window.
    setMaximumSize(whole.width() + (down || onWayland() ? bar : 0),
                   whole.height() + (across || onWayland() ? bar : 0));
    // From its designed place at first, as the window on its own; the frame known then is none
    // (no manager, or not yet), which keeps the inside where it would stand on a bare server.
    const QMargins known = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QPoint inside = isVisible() ? geometry().topLeft()
                          : at_       ? *at_
                                      : layout::kWindowPos + QPoint(known.left(), known.top());
    setGeometry(QRect(inside, size));
    keepOnScreen(*this, QRect(inside, size), frame);
}

bool ScrollWindow::event(QEvent *event)
{
    // As for the window itself: the manager's frame is known once the frame is on the screen.
    if (event->type() == QEvent::Paint && !framed_ && windowHandle() &&
        !windowHandle()->frameMargins().isNull()) {
        framed_ = true;
        QTimer::singleShot(0, this, &ScrollWindow::fitToScreen);
    }
    return QScrollArea::event(event);
}

bool ScrollWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &inside_ && event->type() == QEvent::WindowTitleChange)
        setWindowTitle(inside_.windowTitle());
    if (event->type() == QEvent::MouseMove &&
        (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton) && !dragScroll_->isActive())
        dragScroll_->start();
    return QScrollArea::eventFilter(watched, event);
}

void ScrollWindow::scrollTowardsPointer()
{
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        dragScroll_->stop();
        return;
    }
    const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    const QRect view = viewport()->rect();
    if (at.x() < view.left() || at.x() > view.right())
        return;
    const auto step = [](int distanceIn) {
        return distanceIn < kDragScrollBand ? kDragScrollStep : 0;
    };
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() - step(at.y() - view.top()) + step(view.bottom() - at.y()));
}

void ScrollWindow::closeEvent(QCloseEvent *event)
{
    // The window decides, as it would on its own.
    if (inside_.close())
        event->accept();
    else
        event->ignore();
}

} // namespace cromadix
