// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PegDrag.h"

#include "TShape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace cromadix
{

namespace
{

bool modifierOnly(const QEvent &event)
{
    switch (static_cast<const QKeyEvent &>(event).key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

} // namespace

PegDrag::PegDrag(QWidget &window, DragOver dragOver, Drop drop)
    : window_(window), dragOver_(std::move(dragOver)), drop_(std::move(drop))
{
    cursors_.front() = QCursor(Qt::DragMoveCursor);
}

PegDrag::~PegDrag()
{
    cancel();
}

TShape *PegDrag::source() const
{
    return source_;
}

void PegDrag::setCursorSource(CursorSource source)
{
    cursorSource_ = std::move(source);
    std::fill(cursors_.begin() + 1, cursors_.end(), std::nullopt);
}

const QCursor &PegDrag::cursorAt(int index) const
{
    std::optional<QCursor> &cursor = cursors_.at(std::size_t(index));
    if (!cursor)
        cursor = cursorSource_ ? cursorSource_(index) : cursors_.front().value();
    return *cursor;
}

TShape *PegDrag::acceptingTarget(QPoint globalPos) const
{
    if (!source_)
        return nullptr;
    // Pegs of disabled or hidden panels are never asked: childAt finds only shown widgets, and
    // isEnabled() is false under a disabled panel.
    const QPoint at = window_.mapFromGlobal(globalPos);
    // Scrolled out of sight (the window inside a scroll area on a small screen), a hole takes
    // nothing: the pointer is over the scroll bar or another window there.
    if (!window_.isWindow() && !window_.visibleRegion().contains(at))
        return nullptr;
    auto *target = qobject_cast<TShape *>(window_.childAt(at));
    if (!target || !target->draggable() || !target->isEnabled())
        return nullptr;
    return dragOver_(*target, *source_) ? target : nullptr;
}

void PegDrag::showCursor(bool accepted)
{
    const QCursor cursor = accepted ? cursorAt(source_->DragCursor) : QCursor(Qt::ForbiddenCursor);
    if (cursorShown_) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        cursorShown_ = true;
    }
}

void PegDrag::begin(TShape *source, QPoint globalPos)
{
    cancel();
    source_ = source;
    // Everything that ends a drag passes through the application, whatever it is sent to.
    qApp->installEventFilter(this);
    sourceDestroyed_ = connect(source, &QObject::destroyed, this, [this] { cancel(); });
    showCursor(acceptingTarget(globalPos) != nullptr);
}

void PegDrag::move(QPoint globalPos)
{
    if (source_)
        showCursor(acceptingTarget(globalPos) != nullptr);
}

void PegDrag::end(QPoint globalPos)
{
    if (!source_)
        return;
    TShape *target = acceptingTarget(globalPos);
    TShape *source = source_;
    cancel();
    if (target)
        drop_(*target, *source);
}

void PegDrag::cancel()
{
    if (cursorShown_) {
        QGuiApplication::restoreOverrideCursor();
        cursorShown_ = false;
    }
    if (qApp)
        qApp->removeEventFilter(this);
    disconnect(sourceDestroyed_);
    source_ = nullptr;
}

bool PegDrag::endsTheDrag(QObject *watched, const QEvent &event) const
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        return !modifierOnly(event);
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        return watched == &window_;
    case QEvent::Hide:
        return watched == &window_ || watched == source_;
    case QEvent::EnabledChange:
        return watched == source_ && !source_->isEnabled();
    default:
        return false;
    }
}

bool PegDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (source_ && endsTheDrag(watched, *event))
        cancel();
    return false;
}

} // namespace cromadix
