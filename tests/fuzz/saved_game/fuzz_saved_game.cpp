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
    const DecodedGame decoded = decodeGame(bytes);
    if (decoded.state != SavedGameState::Good) {
        FUZZ_REQUIRE("a file that is not resumed gives no game", decoded.game == GameSnapshot{},
                     bytes);
        return 0;
    }
    FUZZ_REQUIRE("a game resumed could have been played", plausible(decoded.game), bytes);
    const DecodedGame again = decodeGame(encodeGame(decoded.game));
    FUZZ_REQUIRE("a game resumed is written as a good file", again.state == SavedGameState::Good,
                 bytes);
    FUZZ_REQUIRE("a game resumed is written and read back the same", again.game == decoded.game,
                 bytes);
    return 0;
}
