// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSnapshot.h"

#include <QByteArray>

#include <optional>

namespace cromadix
{

// The file of the game in play: one JSON object, marked with its format and version. Colours
// are written as palette numbers 1..8, an empty hole or slot as 0; rows as a list as long as
// the game has them. Version 3 adds the day's challenge ("challenge") and the pause ("paused").
// Version 2 adds the game's identity ("id"), which version 1 did not have, and the stale mark.
inline constexpr int kSavedGameVersion = 3;

enum class SavedGameState {
    Good,
    Damaged, // not JSON, not ours, cut short, or a game that cannot have been played
    Newer,   // written by a later version of the game
    Stale,   // marked as an older state of a game whose newer one could not be written
};

struct DecodedGame {
    SavedGameState state = SavedGameState::Damaged;
    GameSnapshot game; // meaningful only when Good
};

DecodedGame decodeGame(const QByteArray &bytes);
QByteArray encodeGame(const GameSnapshot &game);
// What stands in the place of a game whose latest state could not be written: a file that
// says so, small enough to fit where the game no longer does.
QByteArray encodeStaleMark();

} // namespace cromadix
