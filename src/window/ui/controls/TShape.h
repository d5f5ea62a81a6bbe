// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlAdapters.h"
#include "PegSymbols.h"

#include <QWidget>

namespace cromadix
{

class PegDrag;

// A circular peg: a hole, a key peg, a palette peg or a secret peg.
class TShape : public QWidget, public WidgetControl
{
    Q_OBJECT
public:
    enum class Role { Hole, Palette, Key, Secret };

    TShape(Role role, int tag, TColor colour, QWidget *parent);

    Role role() const { return role_; }
    // Holes and palette pegs take part in dragging; key and secret pegs never do.
    bool draggable() const { return role_ == Role::Hole || role_ == Role::Palette; }
    void setDrag(PegDrag *drag) { drag_ = drag; }

    // The symbol of the peg's colour drawn inside it; off by default, the peg as designed.
    void setSymbolShown(bool shown);
    bool symbolShown() const { return symbolShown_; }
    PegSymbol symbol() const;

    // Index into the cursor table shown while this peg is dragged over a place that accepts it;
    // 0 is the plain drag cursor.
    int DragCursor = 0;

    // The board operations: a peg has a tag and a colour, no caption and no children.
    int tag() const override { return tag_; }
    TColor colour() const override { return colour_; }
    void setColour(TColor colour) override;
    using QWidget::setEnabled;
    using QWidget::setVisible;

signals:
    void mouseEntered(cromadix::TShape *peg);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget &widget() override { return *this; }
    const QWidget &widget() const override { return *this; }

    Role role_;
    int tag_;
    TColor colour_;
    PegDrag *drag_ = nullptr;
    bool symbolShown_ = false;
};

} // namespace cromadix
