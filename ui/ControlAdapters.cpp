/*
 * Carries out the board's operations on ordinary Qt widgets, each adapter holding a reference to a
 * widget that must outlive it.
 */
#include "ControlAdapters.h"

#include "Colors.h"

#include <QLabel>
#include <QLineEdit>

namespace cromadix
{

bool WidgetControl::visible() const
{
    // Reads the widget's own setting: isVisible() would also be false whenever a parent is hidden.
    return !widget_.isHidden();
}
void WidgetControl::setVisible(bool visible)
{
    widget_.setVisible(visible);
}
bool WidgetControl::enabled() const
{
    // Asked only as far as the parent, so a disabled panel does not make its controls read as
    // disabled themselves.
    return widget_.isEnabledTo(widget_.parentWidget());
}
void WidgetControl::setEnabled(bool enabled)
{
    widget_.setEnabled(enabled);
}

LabelControl::LabelControl(QLabel &label, bool sizeToText)
    : WidgetControl(label), label_(label), sizeToText_(sizeToText)
{
}

void LabelControl::setColor(TColor color)
{
    color_ = color;
    QPalette pal = label_.palette();
    pal.setColor(QPalette::WindowText, toQColor(color, pal));
    label_.setPalette(pal);
}

void LabelControl::setCaption(const QString &text)
{
    caption_ = text;
    // Only the copy shown loses its CR LF; caption() still returns the text exactly as it was set.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label_.setText(shown);
    if (accessibleName)
        label_.setAccessibleName(accessibleName(text));
    if (sizeToText_)
        label_.adjustSize();
}

EditControl::EditControl(QLineEdit &edit) : WidgetControl(edit), edit_(edit) {}
QString EditControl::caption() const
{
    return edit_.text();
}
void EditControl::setCaption(const QString &text)
{
    edit_.setText(text);
}

} // namespace cromadix
