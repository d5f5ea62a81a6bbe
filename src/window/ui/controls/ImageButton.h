// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

#include <utility>

class QStyleOptionButton;
class QStylePainter;

namespace cromadix
{

// A push button whose picture and caption are placed as the window was designed, which a plain
// QPushButton (picture and text centred together) cannot do.
class ImageButton : public QPushButton
{
    Q_OBJECT
public:
    enum class Placement {
        Left,       // picture `margin` px in from the left, caption centred in the space after it
        Top,        // picture `margin` px below the top, caption centred beneath it
        LeftJoined, // picture, `margin` px, caption: centred together
    };

    ImageButton(const QString &caption, Placement placement, int margin, QWidget *parent);

    void setImages(const QPixmap &image, const QPixmap &disabledImage = {});
    // Where the caption is drawn, centred, at rest: beside or beneath the picture as placed. A
    // caption too long for the button runs past it.
    QRect captionRect() const;

    // The width of the mark drawn around a focused button once the keyboard is used.
    static constexpr int kFocusMarkWidth = 2;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QPixmap &shownImage() const;
    // The picture's place and the caption's, at rest.
    std::pair<QPoint, QRect> places(QSize picture) const;

    Placement placement_;
    int margin_;
    QPixmap image_;
    QPixmap disabledImage_;
};

// The marks of a button with the focus: the style's own frame around |opt|'s focus rectangle,
// and once the keyboard is used (focusCuesShown()) a 2 px dotted frame inside the edge.
void drawFocusMarks(QStylePainter &p, const QAbstractButton &button, const QStyleOptionButton &opt);

} // namespace cromadix
