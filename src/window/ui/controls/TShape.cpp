// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TShape.h"

#include "Colours.h"
#include "PegDrag.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace cromadix
{

TShape::TShape(Role role, int tag, TColor colour, QWidget *parent)
    : QWidget(parent), role_(role), tag_(tag), colour_(colour)
{
    setCursor(draggable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TShape::setColour(TColor colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
    // A screen reader names a peg by its colour, and a key row or the secret row by its pegs.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    if (role_ == Role::Key || role_ == Role::Secret) {
        QAccessibleEvent panelRenamed(parentWidget(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&panelRenamed);
    }
}

void TShape::paintEvent(QPaintEvent *)
{
    // A circle on the smaller side, centred (half a pixel dropped), with a one-pixel outline.
    const int d = qMin(width(), height());
    const int x = (width() - d) / 2;
    const int y = (height() - d) / 2;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    const QColor fill = toQColor(colour_, palette());
    p.setBrush(fill);
    const QRectF circle(x + 0.5, y + 0.5, d - 1, d - 1);
    p.drawEllipse(circle);
    if (symbolShown_)
        drawPegSymbol(p, symbol(), circle, symbolInk(fill));
}

void TShape::setSymbolShown(bool shown)
{
    if (shown == symbolShown_)
        return;
    symbolShown_ = shown;
    update();
}

PegSymbol TShape::symbol() const
{
    return role_ == Role::Key ? keySymbol(colour_) : paletteSymbol(colour_);
}

void TShape::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (draggable())
        emit mouseEntered(this);
}

void TShape::mousePressEvent(QMouseEvent *event)
{
    // A drag starts at once, without a movement threshold: a click is a drop on itself.
    if (event->button() == Qt::LeftButton && draggable() && drag_ && isEnabled())
        drag_->begin(this, event->globalPosition().toPoint());
    else
        QWidget::mousePressEvent(event);
}

void TShape::mouseMoveEvent(QMouseEvent *event)
{
    if (!drag_ || drag_->source() != this)
        return;
    // The release went elsewhere (the grab was lost): the drag ends without a drop.
    if (!(event->buttons() & Qt::LeftButton))
        drag_->cancel();
    else
        drag_->move(event->globalPosition().toPoint());
}

void TShape::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && drag_ && drag_->source() == this)
        drag_->end(event->globalPosition().toPoint());
}

} // namespace cromadix
