// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPanel.h"

#include "FocusCues.h"
#include "Fonts.h"
#include "PegColour.h"

#include <QPainter>

#include <algorithm>

namespace cromadix
{

TPanel::TPanel(int tag, Bevel bevel, QWidget *parent) : QWidget(parent), tag_(tag), bevel_(bevel)
{
    setAutoFillBackground(false);
}

void TPanel::alignBottom(QWidget *child, int designedTop)
{
    aligned_.push_back({child, designedTop});
    restack();
}

TColor TPanel::colour() const
{
    return clBtnFace;
}

void TPanel::setVisible(bool visible)
{
    const bool changed = visible == isHidden();
    QWidget::setVisible(visible);
    if (changed)
        if (auto *owner = qobject_cast<TPanel *>(parentWidget()))
            owner->restack();
}

void TPanel::restack()
{
    std::vector<Aligned> shown;
    for (const Aligned &a : aligned_)
        if (!a.widget->isHidden())
            shown.push_back(a);
    // The lowest designed place sits on the bottom edge; hidden panels take no room.
    std::stable_sort(shown.begin(), shown.end(), [](const Aligned &a, const Aligned &b) {
        return a.designedTop > b.designedTop;
    });
    int bottom = height();
    for (const Aligned &a : shown) {
        bottom -= a.widget->height();
        a.widget->move(a.widget->x(), bottom);
    }
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    if (bevel_ == Bevel::Raised) {
        const int r = width() - 1, b = height() - 1;
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, 0, r, 0);
        p.drawLine(0, 0, 0, b);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r, 0, r, b);
        p.drawLine(0, b, r, b);
    }
    if (!caption_.isEmpty()) {
        // Measured by hand: drawText's right alignment would drop the trailing blank.
        const QFontMetrics fm(font());
        const int inset = bevel_ == Bevel::Raised ? 1 : 0;
        const int x = width() - inset - fm.horizontalAdvance(caption_) - (font().bold() ? 1 : 0);
        const int y = (height() - designLineHeight(font())) / 2 + designAscent(font());
        // The caption keeps its colour on a disabled (played) row.
        p.setPen(palette().color(QPalette::Active, QPalette::WindowText));
        p.setFont(font());
        drawDesignText(p, x, y, caption_);
    }
    if (hasFocus() && focusCuesShown(*this)) {
        // Inside the bevel, in the margin around the pegs: 2 px of the highlight colour.
        p.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), kFocusMarkWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
}

void TPanel::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void TPanel::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TPanel::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    emit mouseEntered();
}

} // namespace cromadix
