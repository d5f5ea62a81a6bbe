#pragma once

#include "GameSnapshot.h"

#include <QByteArray>

#include <optional>

namespace cromadix
{

// The file of the game in play: one JSON object, marked with its format and version. Colours
// are written as palette numbers 1..8, an empty hole or slot as 0; rows as a list as long as
// the game has them.
inline constexpr int kSavedGameVersion = 1;

enum class SavedGameState {
    Good,
    Damaged, // not JSON, not ours, cut short, or a game that cannot have been played
    Newer,   // written by a later version of the game
};

struct DecodedGame {
    SavedGameState state = SavedGameState::Damaged;
    GameSnapshot game; // meaningful only when Good
};

DecodedGame decodeGame(const QByteArray &bytes);
QByteArray encodeGame(const GameSnapshot &game);

} // namespace cromadix
