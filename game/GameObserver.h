#pragma once

#include <QtGlobal>

namespace cromadix
{

enum class GameOutcome {
    Won,
    Lost,      // twelve rows without the code
    GivenUp,   // "Rendirse"
    Abandoned, // left by "Reiniciar" or by closing the window after at least one checked row
};

struct GameEnd {
    GameOutcome outcome = GameOutcome::Lost;
    int rows = 0;         // won: the winning row 1..12; otherwise the rows checked 0..12
    qint64 elapsedMs = 0; // won: the game clock at the win; otherwise 0
    bool hintUsed = false;
};

// Hears of every game that ends, once, after its announcement has been closed.
class GameObserver
{
public:
    virtual ~GameObserver() = default;
    virtual void gameEnded(const GameEnd &end) = 0;
};

} // namespace cromadix
