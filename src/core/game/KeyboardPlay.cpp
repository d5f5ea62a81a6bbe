// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's keyboard play: every key is a drop a mouse could make, asked of the same
// drag-over rules first, so the keyboard can do nothing the mouse cannot.
#include "GameController.h"
#include "PegColour.h"
#include "Tags.h"

namespace cromadix
{

namespace
{

BoardControl *holeAt(BoardControl &row, int position)
{
    return findByTag(row, holeTag(position));
}

} // namespace

bool GameController::placeColour(int i)
{
    if (!panelActual)
        return false;
    BoardControl *source = findByTag(board_.Panel14(), i);
    BoardControl *target = nullptr;
    for (int p = 1; p <= kCodeLength && !target; ++p)
        if (BoardControl *hole = holeAt(*panelActual, p); hole && hole->colour() == clSilver)
            target = hole;
    if (!source || !target || !Shape5DragOve(*target, *source))
        return false;
    Shape5DragDrop(*target, *source);
    return true;
}

bool GameController::takeBackColour()
{
    if (!panelActual)
        return false;
    BoardControl *source = nullptr;
    for (int p = kCodeLength; p >= 1 && !source; --p)
        if (BoardControl *hole = holeAt(*panelActual, p); hole && hole->colour() != clSilver)
            source = hole;
    if (!source)
        return false;
    BoardControl &palette = board_.Panel14();
    BoardControl *target = findByTag(palette, dragCursorFor(source->colour()));
    if (!target || !Shape49DragOver(*target, *source)) {
        target = nullptr;
        for (int k = 1; k <= kPaletteSize && !target; ++k)
            if (BoardControl *slot = findByTag(palette, k); slot && Shape49DragOver(*slot, *source))
                target = slot;
    }
    if (!target)
        return false;
    Shape49DragDrop(*target, *source);
    return true;
}

} // namespace cromadix
