// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace cromadix
{

// The end-of-game message: modal, no icon, one OK, titled "Cromadix", the text's CR LF line
// breaks shown as lines; centred on the screen that shows |owner|, and a dialog of |owner| for
// the desktop. Returns once the player has closed it.
void showEndOfGameBox(QWidget &owner, const QString &text);

} // namespace cromadix
