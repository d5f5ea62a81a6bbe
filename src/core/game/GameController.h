// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"
#include "ColourTypes.h"
#include "DateTime.h"
#include "GameSnapshot.h"
#include "Hint.h"
#include "Rules.h"
#include "ShareText.h"

#include <functional>
#include <optional>
#include <vector>

namespace cromadix
{

// Named here only through a pointer or a declaration: the files that use them include
// GameObserver.h, so that a change to it rebuilds those alone.
class GameObserver;
enum class GameOutcome;

// The course of a game, run against the board operations only: rows in turn, scoring, the clock,
// the win and loss announcements, restart; and the drag rules of the pegs.
class GameController
{
public:
    GameController(Board &board, GameClock &clock, IndexSource &random, LocaleFormats formats);

    // The game's fields, in their declared order.
    int tirada = 0;                      // row in play 1..kRows; 0 while none is open
    BoardControl *panelActual = nullptr; // the row in play (not owned)
    BoardControl *panelAyuda = nullptr;  // its key row (not owned)
    Code combinacion{};                  // the secret code, positions 1..4 held zero-based
    Palette colores{};                   // palette colours 1..8 held zero-based
    bool inicioPartida = true;           // the next check scores nothing
    bool fin = false;                    // the game has been won
    TDateTime hora = 0;                  // date-time of the win
    TDateTime horaInicio = 0;            // date-time the clock was started
    bool primeravez = false;             // a game just ended: the next scoring leaves the clock

    void FormCreate();   // the game's part of creating the window
    void FormShow();     // draws a code and opens row 1
    void Button1Click(); // "Comprobar"; also pressed by the program, whatever the button's state
    void Button2Click(); // "Reiniciar"
    void Timer1Timer();

    void NuevaCombinacion();
    void ReiniciarTablero();
    void ActivarFila(int n); // n in 1..kRows
    void HabilitarPanel(BoardControl &panel);
    void VaciarFila(BoardControl &panel);
    void VaciarPistas(BoardControl &panel);
    void RestaurarColores();
    void MostrarCombinacion();
    void EvaluarTirada();
    void HabilitarComprobar();

    // A won or lost game: its board takes no drop until "Reiniciar", so the row under the keys
    // (and in a photo of the win) is the row that was checked.
    bool PartidaTerminada() const;

    // Drag rules. Pegs are told apart by tag: 1..8 palette, 11..14 hole. Nothing is accepted
    // once the game has ended.
    bool Shape49DragOver(const BoardControl &target, const BoardControl &source) const;
    bool Shape5DragOve(const BoardControl &target, const BoardControl &source) const;
    // Only for drops the matching drag-over accepted.
    void Shape49DragDrop(BoardControl &target, BoardControl &source);
    void Shape5DragDrop(BoardControl &target, BoardControl &source);
    // The colour cursor 1..8 for a peg of this colour; 0 when it holds no palette colour.
    int dragCursorFor(TColor colour) const;

    // Beyond the design.
    // A game is in play from the opening of row 1 until it is won, lost, given up or left.
    bool inPlay() const { return !fin && !inicioPartida && panelActual != nullptr; }
    // "Pista": fills the row in play with the best code that could still be the secret, by the
    // drops of the drag rules; false, changing nothing, when no game is in play.
    bool giveHint();
    // "Rendirse": the game in play ends as the loss after row 12 ends it.
    void giveUp();
    // The window is closing: a game under way is left, unless it is kept for the next run.
    void FormClose();
    void setGameKept(bool kept) { gameKept_ = kept; }
    bool hintUsed() const { return hintUsed_; }
    bool gaveUp() const { return gaveUp_; }
    // The identity of the game on the board (see GameId.h), new with each code drawn.
    const QString &gameId() const { return gameId_; }
    // The observer has heard how the game on the board ended; false while it is in play, and
    // while the announcement of its end is still open.
    bool endTold() const { return endTold_; }
    // "Combinación del día": leaves the game on the board as "Reiniciar" does and sets up the
    // code of the local date the clock reads; returns the challenge's number. The game stays
    // that day's even when it is played past midnight.
    int startChallenge();
    // The pause: the clock still and the board's moves refused until resume(). Only a game in
    // play pauses; false when none is, or it is paused already. A new game is never paused.
    bool pause();
    // False when the game was not paused.
    bool resume();
    bool paused() const { return paused_; }
    // How the game on the board went once it is won, lost or given up, until the next begins.
    std::optional<GameResult> result() const;
    // The day's challenge on the board; 0 for an ordinary game.
    int challenge() const { return challenge_; }
    void setObserver(GameObserver *observer) { observer_ = observer; } // not owned; may be null

    // The game in play as plain values; meaningful while inPlay().
    GameSnapshot snapshot() const;
    // Shows a game as it was when its snapshot was taken, the clock going on from its elapsed
    // time. In place of FormShow; the snapshot must be plausible().
    void restore(const GameSnapshot &s);
    // Runs after every change a player would want back: a move, a check, a hint, a new game,
    // the end of a game.
    void setChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

    // Play from the keyboard, as the drops a player could make with the mouse and under the same
    // rules; true when a colour moved.
    // Palette peg i (1..8) onto the leftmost empty hole of the row in play.
    bool placeColour(int i);
    // The rightmost coloured hole of the row in play onto its colour's own palette slot when
    // that is empty, otherwise onto the leftmost slot that takes it.
    bool takeBackColour();

private:
    // Every row and key row hidden, the key pegs blank.
    void hideRowsAndKeys();
    TDateTime elapsed() const; // since the clock started, by the steady count
    void announceWin();
    void announceLoss();
    void exchangeColours(BoardControl &target, BoardControl &source);
    std::vector<ScoredRow> scoredRows() const;
    void emptyRowInPlay();
    BoardControl *paletteSlotWith(const std::function<bool(const BoardControl &)> &wanted);
    void leaveGameInPlay(); // "Reiniciar" or closing: a game with a checked row is abandoned
    void notifyEnd(GameOutcome outcome, int rows, qint64 elapsedMs = 0);
    // Held by each handler that changes the game; the outermost tells the listener.
    struct Change {
        explicit Change(GameController &game) : game_(game) { ++game_.changing_; }
        ~Change();
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;
        GameController &game_;
    };
    Code rowColours(BoardControl &row) const;

    Board &board_;
    GameClock &clock_;
    IndexSource &random_;
    LocaleFormats formats_;
    GameObserver *observer_ = nullptr;
    bool hintUsed_ = false;
    bool gaveUp_ = false;
    bool endTold_ = false; // the observer has heard how this game ended
    QString gameId_;
    int challenge_ = 0;
    bool paused_ = false;
    bool pausedClockRan_ = false;      // the clock was running when the game paused
    long long pausedAtMs_ = 0;         // the steady count when it paused
    std::vector<Score> checkedKeys_;   // the keys of each checked row of this game
    std::optional<GameOutcome> ended_; // how it ended, once it has
    qint64 endedAfterMs_ = 0;          // the clock when it ended
    bool gameKept_ = false;            // a game left by closing comes back at the next start
    int changing_ = 0;                 // handlers under way: the listener hears once, at the end
    std::function<void()> changed_;
    long long startedMs_ = 0;  // the steady count when horaInicio was taken
    long long wonAfterMs_ = 0; // the steady time the game just won took
};

} // namespace cromadix
