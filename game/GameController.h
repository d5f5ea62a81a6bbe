#pragma once

#include "Board.h"
#include "DateTime.h"
#include "PegColor.h"
#include "Rules.h"

namespace cromadix
{

// The course of a game, run against the board operations only: rows in turn, scoring, the clock,
// the win and loss announcements, restart; and the drag rules of the pegs.
class GameController
{
public:
    GameController(Board &board, GameClock &clock, IndexSource &random, LocaleFormats formats);

    // The game's fields, in their declared order.
    int tirada = 0;                      // row in play 1..12; 0 while none is open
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
    void ActivarFila(int n); // n in 1..12
    void HabilitarPanel(BoardControl &panel);
    void VaciarFila(BoardControl &panel);
    void VaciarPistas(BoardControl &panel);
    void RestaurarColores();
    void MostrarCombinacion();
    void EvaluarTirada();
    void HabilitarComprobar();

    // Drag rules. Pegs are told apart by tag: 1..8 palette, 11..14 hole.
    bool Shape49DragOver(const BoardControl &target, const BoardControl &source) const;
    bool Shape5DragOve(const BoardControl &target, const BoardControl &source) const;
    // Only for drops the matching drag-over accepted.
    void Shape49DragDrop(BoardControl &target, BoardControl &source);
    void Shape5DragDrop(BoardControl &target, BoardControl &source);
    // The colour cursor 1..8 for a peg of this colour; 0 when it holds no palette colour.
    int dragCursorFor(TColor color) const;

    // Play from the keyboard, as the drops a player could make with the mouse and under the same
    // rules; true when a colour moved.
    // Palette peg i (1..8) onto the leftmost empty hole of the row in play.
    bool PonerColor(int i);
    // The rightmost coloured hole of the row in play onto its colour's own palette slot when
    // that is empty, otherwise onto the leftmost slot that takes it.
    bool QuitarColor();

private:
    void announceWin();
    void announceLoss();
    void exchangeColours(BoardControl &target, BoardControl &source);

    Board &board_;
    GameClock &clock_;
    IndexSource &random_;
    LocaleFormats formats_;
};

} // namespace cromadix
