/*
 * Follows one peg drag at a time, from begin() through move() to end() or cancel(). source_ is set
 * only while a drag is under way, and the override cursor shows whether the peg under the pointer
 * would accept the drop.
 */
#include "PegDrag.h"

#include "TShape.h"

#include <QGuiApplication>
#include <QWidget>

namespace cromadix
{

PegDrag::PegDrag(QWidget &window, DragOver dragOver, Drop drop)
    : window_(window), dragOver_(std::move(dragOver)), drop_(std::move(drop))
{
    cursors_.fill(QCursor(Qt::DragMoveCursor));
}

TShape *PegDrag::source() const
{
    return source_;
}

void PegDrag::setCursor(int index, const QCursor &cursor)
{
    // at() throws for an index outside the array, negative ones included, as they become huge when
    // converted.
    cursors_.at(std::size_t(index)) = cursor;
}

const QCursor &PegDrag::cursorAt(int index) const
{
    return cursors_.at(std::size_t(index));
}

TShape *PegDrag::acceptingTarget(QPoint globalPos) const
{
    if (!source_)
        return nullptr;
    // Pegs of disabled or hidden panels are never asked: childAt finds only shown widgets, and
    // isEnabled() is false under a disabled panel.
    auto *target = qobject_cast<TShape *>(window_.childAt(window_.mapFromGlobal(globalPos)));
    if (!target || !target->draggable() || !target->isEnabled())
        return nullptr;
    return dragOver_(*target, *source_) ? target : nullptr;
}

void PegDrag::showCursor(bool accepted)
{
    const QCursor cursor = accepted ? cursorAt(source_->DragCursor) : QCursor(Qt::ForbiddenCursor);
    // Qt stacks override cursors, so later changes replace the top one; a single restore in
    // cancel() is then enough.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

void PegDrag::begin(TShape *source, QPoint globalPos)
{
    // A drag still under way ends here without a drop, and its cursor is taken off first.
    cancel();
    source_ = source;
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
    // The target is found before this, as acceptingTarget() needs source_. The drop runs after it,
    // so the callback finds the drag over and the cursor restored.
    cancel();
    if (target)
        drop_(*target, *source);
}

void PegDrag::cancel()
{
    if (source_ && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    source_ = nullptr;
}

} // namespace cromadix
