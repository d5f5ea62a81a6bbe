// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

namespace cromadix
{

// A call the game makes on a control that does not support it (a peg's caption, a button's
// children) is a fault in the game: a debug build stops there, naming the control and the call;
// a release build goes on as if the call had done nothing.
void unsupportedCall(const QWidget &control, const char *call);

// The board operations every widget of the board shares: its own visible and enabled flags,
// whatever its parent's; tag 0 and no children. Whatever else a control does not override is
// unsupported.
class WidgetControl : public BoardControl
{
public:
    int tag() const override { return 0; }
    int childCount() const override { return 0; }
    BoardControl &child(int index) override;
    TColor colour() const override;
    void setColour(TColor colour) override;
    QString caption() const override;
    void setCaption(const QString &text) override;
    bool visible() const override;
    void setVisible(bool visible) override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;

protected:
    virtual QWidget &widget() = 0;
    virtual const QWidget &widget() const = 0;
};

// The board operations over a widget the window owns: a button as it stands, a label or the
// name box through the classes below.
class WidgetAdapter : public WidgetControl
{
public:
    explicit WidgetAdapter(QWidget &widget) : widget_(widget) {}

protected:
    QWidget &widget() override { return widget_; }
    const QWidget &widget() const override { return widget_; }

private:
    QWidget &widget_;
};

// A label keeps its caption as given (line breaks as CR LF) and shows it with plain line breaks.
class LabelControl : public WidgetAdapter
{
public:
    explicit LabelControl(QLabel &label, bool sizeToText);
    TColor colour() const override { return colour_; }
    void setColour(TColor colour) override;
    QString caption() const override { return caption_; }
    void setCaption(const QString &text) override;

    // What a screen reader is told the label says, from its caption; its text when unset.
    std::function<QString(const QString &caption)> accessibleName;

private:
    QLabel &label_;
    bool sizeToText_;
    QString caption_;
    TColor colour_; // black until set
};

class EditControl : public WidgetAdapter
{
public:
    explicit EditControl(QLineEdit &edit);
    QString caption() const override;
    void setCaption(const QString &text) override;

private:
    QLineEdit &edit_;
};

} // namespace cromadix
