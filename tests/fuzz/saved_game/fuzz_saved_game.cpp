// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the file of the game in play holds, reading it never crashes and gives either no game
// or one that could really have been played, written and read back as the same game.

#include "../FuzzRule.h"
#include "SavedGame.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace cromadix;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::requireReadBack(bytes, decodeGame, encodeGame, &DecodedGame::game, SavedGameState::Good);
    const DecodedGame decoded = decodeGame(bytes);
    FUZZ_REQUIRE("a game resumed could have been played",
                 decoded.state != SavedGameState::Good || plausible(decoded.game), bytes);
    return 0;
}
