// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageButton.h"

#include "FocusCues.h"
#include "Fonts.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace cromadix
{

// Draws a button in layers: the style's bevel, then the picture, the caption and the focus marks.
// places() holds the whole layout, and both paintEvent() and captionRect() read it, so the
// reported caption area matches the painted one. Only paintEvent() adds the shift of a pressed
// button.
ImageButton::ImageButton(const QString &caption, Placement placement, int margin, QWidget *parent)
    : QPushButton(caption, parent), placement_(placement), margin_(margin)
{
    // A click leaves the focus where it was: a button focused by the mouse would take a later
    // Return that the player meant for the board.
    setFocusPolicy(Qt::TabFocus);
}

void ImageButton::setImages(const QPixmap &image, const QPixmap &disabledImage)
{
    image_ = image;
    disabledImage_ = disabledImage;
    update();
}

const QPixmap &ImageButton::shownImage() const
{
    // A disabled button without a picture of its own for that state keeps the normal one.
    return !isEnabled() && !disabledImage_.isNull() ? disabledImage_ : image_;
}

std::pair<QPoint, QRect> ImageButton::places(QSize ps) const
{
    switch (placement_) {
    case Placement::Left:
        return {{margin_, (height() - ps.height()) / 2},
                QRect(margin_ + ps.width(), 0, width() - margin_ - ps.width(), height())};
    case Placement::Top:
        return {{(width() - ps.width()) / 2, margin_},
                QRect(0, margin_ + ps.height(), width(), height() - margin_ - ps.height())};
    case Placement::LeftJoined: {
        const int spacing = margin_;
        const int textWidth = QFontMetrics(font()).horizontalAdvance(text());
        const int x0 = (width() - (ps.width() + spacing + textWidth)) / 2;
        // Width 100, picture 16, margin 4, text 40: x0 is 20 and the caption starts at 40. The
        // extra pixel leaves room for the second strike of bold text.
        return {{x0, (height() - ps.height()) / 2},
                QRect(x0 + ps.width() + spacing, 0, textWidth + 1, height())};
    }
    }
    return {};
}

QRect ImageButton::captionRect() const
{
    const QPixmap &pic = shownImage();
    return places(pic.isNull() ? QSize() : pic.deviceIndependentSize().toSize()).second;
}

void ImageButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Text and icon are blanked so that the style does not lay out its own under ours.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);

    const QPixmap &pic = shownImage();
    // In the widget's units: a pixmap 64 px wide with a device pixel ratio of 2 counts as 32.
    const QSize ps = pic.isNull() ? QSize() : pic.deviceIndependentSize().toSize();
    const bool down = isDown() || isChecked();
    // Pressed or checked, picture and caption move together one pixel right and down.
    const int shift = down ? 1 : 0;
    const auto [picAt, textRect] = places(ps);
    if (!pic.isNull())
        p.drawPixmap(picAt + QPoint(shift, shift), pic);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    drawDesignTextCentred(p, textRect.translated(shift, shift), text());
    if (hasFocus())
        drawFocusMarks(p, *this, opt);
}

// Leaves the painter with another pen and brush, so it belongs after the caption is drawn.
void drawFocusMarks(QStylePainter &p, const QAbstractButton &button, const QStyleOptionButton &opt)
{
    QStyleOptionFocusRect focus;
    focus.initFrom(&button);
    focus.rect = button.style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, &button);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    if (focusCuesShown(button)) {
        // Once the keyboard is used, a mark that reads at a glance: a 2 px dotted frame in the
        // caption's colour around the style's own.
        QPen pen(button.palette().color(QPalette::Active, QPalette::ButtonText),
                 ImageButton::kFocusMarkWidth, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The pen straddles this rectangle, so an inset of 4 paints from 3 to 5 px inside the
        // edge.
        p.drawRect(QRectF(button.rect()).adjusted(4, 4, -4, -4));
    }
}

} // namespace cromadix
