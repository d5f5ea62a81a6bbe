// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;

namespace cromadix
{

// The items of |menu| as a screen reader meets them: each by its text with its key (as
// "Pista", key P, not only drawn beside it) and, for an item with a tick, whether it is ticked.
// Qt's own items give neither: no key binding at all, and no sign that an item can be ticked.
void describeMenuItems(QMenu &menu);

} // namespace cromadix
