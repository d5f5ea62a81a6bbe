// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlAdapters.h"

#include "Colours.h"
#include "PegColour.h"

#include <QLabel>
#include <QLineEdit>

namespace cromadix
{

// Carries the board's calls over to Qt widgets. The base answers for visibility and enabling from
// the widget's own state and reports the other calls through unsupportedCall(), with a placeholder
// result where one is due; the label and edit adapters override the calls they can serve.
BoardControl &WidgetControl::child(int)
{
    unsupportedCall(widget(), "child");
    return *this;
}
TColor WidgetControl::colour() const
{
    unsupportedCall(widget(), "colour");
    return clBlack;
}
void WidgetControl::setColour(TColor)
{
    unsupportedCall(widget(), "setColour");
}
QString WidgetControl::caption() const
{
    unsupportedCall(widget(), "caption");
    return {};
}
void WidgetControl::setCaption(const QString &)
{
    unsupportedCall(widget(), "setCaption");
}

bool WidgetControl::visible() const
{
    // Not isVisible(), which is false for a shown control as long as its window is hidden.
    return !widget().isHidden();
}
void WidgetControl::setVisible(bool visible)
{
    // Virtual in QWidget: a panel's own override sees it too.
    widget().setVisible(visible);
}
bool WidgetControl::enabled() const
{
    // Measured against the parent, so a control in a disabled panel still reports its own flag.
    return widget().isEnabledTo(widget().parentWidget());
}
void WidgetControl::setEnabled(bool enabled)
{
    widget().setEnabled(enabled);
}

LabelControl::LabelControl(QLabel &label, bool sizeToText)
    : WidgetAdapter(label), label_(label), sizeToText_(sizeToText), colour_(clBlack)
{
}

void LabelControl::setColour(TColor colour)
{
    // Kept as given, since a system colour resolved through the palette could not be turned back.
    colour_ = colour;
    QPalette pal = label_.palette();
    pal.setColor(QPalette::WindowText, toQColor(colour, pal));
    label_.setPalette(pal);
}

void LabelControl::setCaption(const QString &text)
{
    caption_ = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label_.setText(shown);
    if (accessibleName)
        label_.setAccessibleName(accessibleName(text));
    // Must follow setText(), as the size is taken from the new text.
    if (sizeToText_)
        label_.adjustSize();
}

EditControl::EditControl(QLineEdit &edit) : WidgetAdapter(edit), edit_(edit) {}
QString EditControl::caption() const
{
    return edit_.text();
}
void EditControl::setCaption(const QString &text)
{
    edit_.setText(text);
}

} // namespace cromadix
