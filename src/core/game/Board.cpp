// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Board.h"

namespace cromadix
{

BoardControl *findByTag(BoardControl &panel, int tag)
{
    for (int i = 0; i < panel.childCount(); ++i)
        if (panel.child(i).tag() == tag)
            return &panel.child(i);
    return nullptr;
}

} // namespace cromadix
