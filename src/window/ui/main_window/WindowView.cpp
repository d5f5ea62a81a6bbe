// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowView.h"

#include "BoardAccessibility.h"
#include "RecordStore.h"
#include "Uinicio.h"

namespace cromadix
{

// Refers to the window's own member, not a copy, so it shows later moves and dangles once the
// window is gone.
const GameController &WindowView::game() const
{
    return window_.game;
}

const PegDrag &WindowView::drag() const
{
    return window_.drag_;
}

const QString &WindowView::photosPath() const
{
    return window_.path;
}

bool WindowView::symbolsShown() const
{
    return window_.symbols_;
}

QString WindowView::lastAnnouncement() const
{
    return window_.accessibility_->lastAnnouncement();
}

const PlayerRecord &WindowView::record() const
{
    // The store belongs to the keeper made in setUpRecord, which must have run before this call.
    return window_.recordStore().record();
}

} // namespace cromadix
