// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace cromadix
{

// A label that lays its text out as the window was designed: lines at the design line height,
// drawn from the top-left corner, cut off at the label's edges. With wrapping, one paragraph
// broken only at blanks within the label's width, the height following the lines.
class TextLabel : public QLabel
{
    Q_OBJECT
public:
    enum class Wrap { None, AtBlanks };

    TextLabel(Wrap wrap, QWidget *parent);

    // The lines as drawn: the text's own line breaks, and with wrapping, breaks at blanks.
    QStringList lines() const;
    // Keeps the width and sets the height to the lines' (wrapping labels only).
    void fitHeight();
    // Sizes the label to its text: the widest line, and the lines' height.
    void fitToText();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList layOut() const;

    Wrap wrap_;
    // The lines of the last text, font and width laid out: sizing the label and its first paint
    // ask for the same lines, and measuring them is most of a label's cost.
    struct Laid {
        QString text;
        QFont font;
        int width = -1;
        QStringList lines;
    };
    mutable Laid laid_;
};

} // namespace cromadix
