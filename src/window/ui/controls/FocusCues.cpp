// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusCues.h"

#include <QVariant>
#include <QWidget>

namespace cromadix
{

namespace
{

// Keeps one flag as a dynamic property on the window: showFocusCues() sets it once, and
// focusCuesShown() finds it by climbing from a control through its parents.
constexpr char kFocusCues[] = "cromadixFocusCues";

} // namespace

bool focusCuesShown(const QWidget &widget)
{
    for (const QWidget *w = &widget; w; w = w->parentWidget())
        if (w->property(kFocusCues).toBool())
            return true;
    return false;
}

void showFocusCues(QWidget &window)
{
    if (window.property(kFocusCues).toBool())
        return;
    window.setProperty(kFocusCues, true);
    // Without this the mark would wait for the next repaint.
    if (QWidget *focus = window.focusWidget())
        focus->update();
}

} // namespace cromadix
