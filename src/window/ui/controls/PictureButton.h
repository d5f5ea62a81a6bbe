// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace cromadix
{

// A picture that acts as a button: drawn as it is, at its top-left corner, with nothing around
// it until the keyboard gives it the focus, then with the focus marks of ImageButton. Taken by
// Tab alone, as the window's other buttons; a screen reader knows it as a push button.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);

    void setPixmap(const QPixmap &picture);
    const QPixmap &pixmap() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};

} // namespace cromadix
