// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameEdit.h"

#include <QPainter>

namespace cromadix
{

EditRightButton::EditRightButton(QWidget *parent) : QAbstractButton(parent)
{
    // A child widget without a cursor of its own takes its parent's, which in a line edit is the
    // text beam.
    setCursor(Qt::ArrowCursor);
    // A click here leaves the focus where it was, so pressing the button does not end the typing
    // in the box.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void EditRightButton::setImages(const QPixmap &rest, const QPixmap &hot, const QPixmap &pressed)
{
    rest_ = rest;
    hot_ = hot;
    pressed_ = pressed;
    update();
}

// The pressed picture wins over the hover one, as the pointer is normally over a button held down.
const QPixmap &EditRightButton::shownImage() const
{
    if (isDown())
        return pressed_;
    return underMouse() ? hot_ : rest_;
}

void EditRightButton::paintEvent(QPaintEvent *)
{
    const QPixmap &pic = shownImage();
    // Measured in device-independent pixels: a 32 x 32 picture with a ratio of 2 counts as 16 x 16
    // and lands at (18 - 16) / 2 = 1.
    const QSize s = pic.deviceIndependentSize().toSize();
    QPainter p(this);
    p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, pic);
}

void EditRightButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    update();
}

void EditRightButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

NameEdit::NameEdit(const QString &cue, QWidget *parent)
    : QLineEdit(parent), cue_(cue), button_(new EditRightButton(this))
{
    setPlaceholderText(cue_);
    // Keeps long text from running under the button.
    setTextMargins(0, 0, button_->sizeHint().width(), 0);
}

void NameEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const QSize s = button_->sizeHint();
    // In a box of 179 x 21 the button stands at x = 179 - 18 - 1 = 160, y = (21 - 18) / 2 = 1.
    button_->setGeometry(width() - s.width() - 1, (height() - s.height()) / 2, s.width(),
                         s.height());
}

// Qt shows the cue text on a focused empty box too; here it goes while the box has the focus.
void NameEdit::focusInEvent(QFocusEvent *event)
{
    setPlaceholderText(QString());
    QLineEdit::focusInEvent(event);
}

void NameEdit::focusOutEvent(QFocusEvent *event)
{
    setPlaceholderText(cue_);
    QLineEdit::focusOutEvent(event);
}

} // namespace cromadix
