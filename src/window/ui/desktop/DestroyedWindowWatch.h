// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>

namespace cromadix
{

// Closes a window of the game whose X window another program destroyed (xdotool windowclose, a
// desktop tool, a crashed compositor's helper) as its close box would: the game in play is kept
// and the program ends. Qt itself would run on with no window, holding the kept game's lock.
class DestroyedWindowWatch : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
};

} // namespace cromadix
