// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureButton.h"

#include "ImageButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace cromadix
{

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    // As ImageButton: a click never leaves it holding a later Return.
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::setPixmap(const QPixmap &picture)
{
    picture_ = picture;
    updateGeometry();
    update();
}

QSize PictureButton::sizeHint() const
{
    return picture_.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    // Where a label would put it: left, centred up and down (the designed size leaves no room).
    const int top = (height() - picture_.deviceIndependentSize().toSize().height()) / 2;
    p.drawPixmap(QPoint(0, top), picture_);
    if (hasFocus()) {
        QStyleOptionButton opt;
        opt.initFrom(this);
        drawFocusMarks(p, *this, opt);
    }
}

} // namespace cromadix
