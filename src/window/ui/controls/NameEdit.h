// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLineEdit>

namespace cromadix
{

// The small button inside the name box's right end: one picture at rest, one under the pointer,
// one while pressed.
class EditRightButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit EditRightButton(QWidget *parent);
    void setImages(const QPixmap &rest, const QPixmap &hot, const QPixmap &pressed);
    QSize sizeHint() const override { return {18, 18}; }
    const QPixmap &shownImage() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPixmap rest_, hot_, pressed_;
};

// A line edit with a cue text shown only while it is empty and unfocused, and a right button.
class NameEdit : public QLineEdit
{
    Q_OBJECT
public:
    NameEdit(const QString &cue, QWidget *parent);
    EditRightButton *rightButton() const { return button_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString cue_;
    EditRightButton *button_;
};

} // namespace cromadix
