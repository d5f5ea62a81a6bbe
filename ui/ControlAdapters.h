#pragma once

#include "Board.h"

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

namespace cromadix
{

// The board operations over widgets that are not pegs or panels. Tag 0, no children, no colour
// unless said.
class WidgetControl : public BoardControl
{
public:
    explicit WidgetControl(QWidget &widget) : widget_(widget) {}
    int tag() const override { return 0; }
    int childCount() const override { return 0; }
    BoardControl &child(int) override { return *this; }
    TColor color() const override { return clBlack; }
    void setColor(TColor) override {}
    QString caption() const override { return {}; }
    void setCaption(const QString &) override {}
    bool visible() const override;
    void setVisible(bool visible) override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;

protected:
    QWidget &widget_;
};

// A label keeps its caption as given (line breaks as CR LF) and shows it with plain line breaks.
class LabelControl : public WidgetControl
{
public:
    explicit LabelControl(QLabel &label, bool sizeToText);
    TColor color() const override { return color_; }
    void setColor(TColor color) override;
    QString caption() const override { return caption_; }
    void setCaption(const QString &text) override;

    // What a screen reader is told the label says, from its caption; its text when unset.
    std::function<QString(const QString &caption)> accessibleName;

private:
    QLabel &label_;
    bool sizeToText_;
    QString caption_;
    TColor color_ = clBlack;
};

class EditControl : public WidgetControl
{
public:
    explicit EditControl(QLineEdit &edit);
    QString caption() const override;
    void setCaption(const QString &text) override;

private:
    QLineEdit &edit_;
};

} // namespace cromadix
