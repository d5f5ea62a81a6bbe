// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEnd.h"

namespace cromadix
{

// Hears of every game that ends, once, after its announcement has been closed.
class GameObserver
{
public:
    virtual ~GameObserver() = default;
    virtual void gameEnded(const GameEnd &end) = 0;
};

} // namespace cromadix
