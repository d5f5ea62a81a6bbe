// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace cromadix
{

// Focus marks are drawn once the keyboard plays or moves the focus, as desktops do, so the window
// looks as designed until then. The flag is kept on the window and read from any of its controls,
// also when a frame holds the window.
bool focusCuesShown(const QWidget &widget);
void showFocusCues(QWidget &window);

} // namespace cromadix
