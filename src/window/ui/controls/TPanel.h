// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlAdapters.h"

#include <QFrame>

#include <vector>

namespace cromadix
{

// A panel of the board: the board itself, a row, a key row, the palette or the secret row.
// It lists its children in the order the game walks them, which need not be their order on screen.
class TPanel : public QWidget, public WidgetControl
{
    Q_OBJECT
public:
    enum class Bevel { None, Raised };

    TPanel(int tag, Bevel bevel, QWidget *parent);

    // Appends child to the listed children; it must be a widget of this panel.
    void list(BoardControl *child) { listed_.push_back(child); }
    // Children placed at the bottom and stacked upwards, shown ones only, by their designed tops.
    void alignBottom(QWidget *child, int designedTop);

    // A caption drawn right-justified and centred vertically ("12 ").
    void setRightCaption(const QString &text) { caption_ = text; }

    // The board operations: a panel has a tag, listed children, the face colour and a caption;
    // its colour cannot be changed.
    int tag() const override { return tag_; }
    int childCount() const override { return int(listed_.size()); }
    BoardControl &child(int index) override { return *listed_.at(std::size_t(index)); }
    TColor colour() const override;
    QString caption() const override { return caption_; }
    void setCaption(const QString &text) override { caption_ = text; }
    // Shown or hidden, by the game or by Qt, the listed rows stack again.
    void setVisible(bool visible) override;
    using QWidget::setEnabled;

    // The width of the mark a panel that takes the focus (the palette) draws while it has it.
    static constexpr int kFocusMarkWidth = 2;

signals:
    void mouseEntered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    QWidget &widget() override { return *this; }
    const QWidget &widget() const override { return *this; }
    void restack();

    int tag_;
    Bevel bevel_;
    QString caption_;
    std::vector<BoardControl *> listed_;
    struct Aligned {
        QWidget *widget;
        int designedTop;
    };
    std::vector<Aligned> aligned_;
};

} // namespace cromadix
