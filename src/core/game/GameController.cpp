// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameController.h"

#include "DailyCode.h"
#include "GameEndTexts.h"
#include "GameId.h"
#include "GameObserver.h"
#include "PegColour.h"
#include "Tags.h"

#include <algorithm>
#include <cmath>

namespace cromadix
{

namespace
{

bool isEmpty(const BoardControl &peg)
{
    return peg.colour() == clSilver;
}

void paintAll(BoardControl &panel, TColor colour)
{
    for (int i = 0; i < panel.childCount(); ++i)
        panel.child(i).setColour(colour);
}

} // namespace

GameController::GameController(Board &board, GameClock &clock, IndexSource &random,
                               LocaleFormats formats)
    : board_(board), clock_(clock), random_(random), formats_(std::move(formats))
{
}

// Must run before FormShow: it fills |colores|, which drawCode picks from, and sets
// |inicioPartida|, without which the first Button1Click would try to score a row while
// |panelActual| is null.
void GameController::FormCreate()
{
    primeravez = false;
    hora = clock_.Now();
    fin = false;
    inicioPartida = true;
    tirada = 0;
    panelActual = nullptr;
    colores = kPalette;
    random_.Randomize();
}

void GameController::FormShow()
{
    NuevaCombinacion();
    ReiniciarTablero();
}

void GameController::NuevaCombinacion()
{
    combinacion = drawCode(colores, random_);
    gameId_ = newGameId();
    challenge_ = 0;
    checkedKeys_.clear();
    ended_.reset();
    VaciarFila(board_.Panel15());
}

void GameController::Button2Click()
{
    // Groups what follows into one notice: the Change inside Button1Click is nested in this one,
    // and the outermost reports as it ends.
    const Change change(*this);
    // First, while |tirada|, |hintUsed_|, |gameId_| and |challenge_| still belong to the old game;
    // the resets below overwrite them.
    leaveGameInPlay();
    board_.Label3().setCaption(QString());
    clock_.stop();
    primeravez = false;
    board_.Label2().setVisible(false);
    board_.Edit1().setVisible(true);
    board_.Button3().setVisible(false);
    // Before ReiniciarTablero, whose Button1Click must open row 1 without scoring the old game's
    // row.
    inicioPartida = true;
    ReiniciarTablero();
    NuevaCombinacion();
}

int GameController::startChallenge()
{
    const Change change(*this);
    // Button2Click draws an ordinary code and a new game id; the code is then replaced and the id
    // stays. The outer Change holds the notice back until the challenge is in place.
    Button2Click();
    challenge_ = challengeAt(clock_.Now());
    combinacion = challengeCode(colores, challenge_);
    return challenge_;
}

bool GameController::pause()
{
    if (!inPlay() || paused_)
        return false;
    const Change change(*this);
    paused_ = true;
    // The clock starts at the first check, so after a pause made before it, resume must not start
    // one.
    pausedClockRan_ = clock_.running();
    pausedAtMs_ = clock_.steadyMs();
    clock_.stop();
    return true;
}

bool GameController::resume()
{
    if (!paused_)
        return false;
    const Change change(*this);
    paused_ = false;
    if (pausedClockRan_) {
        // The start moves on by the length of the pause. Started at 1,000, paused at 5,000 and
        // resumed at 9,000: the start becomes 5,000, and the elapsed time is 4,000, as when it
        // paused.
        startedMs_ += clock_.steadyMs() - pausedAtMs_;
        clock_.start();
    }
    return true;
}

std::optional<GameResult> GameController::result() const
{
    if (!ended_ || *ended_ == GameOutcome::Abandoned)
        return std::nullopt;
    return GameResult{challenge_, *ended_, checkedKeys_, endedAfterMs_, hintUsed_};
}

void GameController::hideRowsAndKeys()
{
    BoardControl &rows = board_.Panel1();
    for (int i = 0; i < rows.childCount(); ++i)
        if (isRowTag(rows.child(i).tag()))
            rows.child(i).setVisible(false);
    BoardControl &keys = board_.Panel16();
    for (int i = 0; i < keys.childCount(); ++i) {
        VaciarPistas(keys.child(i));
        keys.child(i).setVisible(false);
    }
}

// The flags are cleared before Button1Click, which returns at once under |fin| or |paused_| and
// announces a loss under |gaveUp_| or a full |tirada|. |inicioPartida| must already be true, so
// that the press just opens row 1.
void GameController::ReiniciarTablero()
{
    fin = false;
    hintUsed_ = false;
    gaveUp_ = false;
    endTold_ = false;
    paused_ = false;
    ended_.reset();
    checkedKeys_.clear();
    hideRowsAndKeys();
    tirada = 0;
    Button1Click();
}

// One press scores the row in play and opens the next. |inicioPartida| skips the scoring: a new
// game has no row to score yet, and after a loss the press must not score row 12 again but go on
// to the announcement.
void GameController::Button1Click()
{
    // A won game takes no further check: the next game begins with "Reiniciar".
    if (fin || paused_)
        return;
    const Change change(*this);

    if (!inicioPartida) {
        panelAyuda->setVisible(true);
        board_.Edit1().setVisible(false);
        board_.Button4().setVisible(false);
        EvaluarTirada();
        // announceWin, called within EvaluarTirada, sets |primeravez|: the clock it has just
        // stopped must not start again. Otherwise the first check starts the clock and later ones
        // find it running.
        if (primeravez) {
            primeravez = false;
        } else if (!clock_.running()) {
            horaInicio = clock_.Now();
            startedMs_ = clock_.steadyMs();
            clock_.start();
        }
        if (fin) {
            notifyEnd(GameOutcome::Won, tirada, std::max<qint64>(0, wonAfterMs_));
            return;
        }
    }

    // A game given up takes a press as the lost one does: the announcement again.
    if (tirada >= kRows || gaveUp_) {
        announceLoss();
        // After giveUp this tells nothing, as notifyEnd has already recorded GivenUp for the game.
        notifyEnd(GameOutcome::Lost, kRows);
        return;
    }
    ++tirada;
    ActivarFila(tirada);
    RestaurarColores();
    board_.Button1().setEnabled(false);
    inicioPartida = false;
}

void GameController::ActivarFila(int n)
{
    // Still the previous row or, after a restart, the last game's. It is turned off before the
    // loop turns the new row on, because both can be row 1.
    if (panelActual)
        panelActual->setEnabled(false);
    BoardControl &rows = board_.Panel1();
    for (int i = 0; i < rows.childCount(); ++i) {
        BoardControl &row = rows.child(i);
        if (row.tag() != n)
            continue;
        panelActual = &row;
        VaciarFila(row);
        HabilitarPanel(row);
        row.setVisible(true);
    }
    BoardControl &keys = board_.Panel16();
    for (int i = 0; i < keys.childCount(); ++i) {
        if (keys.child(i).tag() != n)
            continue;
        panelAyuda = &keys.child(i);
        VaciarPistas(*panelAyuda);
    }
}

void GameController::HabilitarPanel(BoardControl &panel)
{
    panel.setEnabled(true);
}
void GameController::VaciarFila(BoardControl &panel)
{
    paintAll(panel, clSilver);
}
void GameController::VaciarPistas(BoardControl &panel)
{
    paintAll(panel, clBtnFace);
}

void GameController::RestaurarColores()
{
    BoardControl &palette = board_.Panel14();
    for (int i = 0; i < kPaletteSize && i < palette.childCount(); ++i)
        palette.child(i).setColour(colores[i]);
}

void GameController::MostrarCombinacion()
{
    BoardControl &secret = board_.Panel15();
    for (int i = 0; i < kCodeLength && i < secret.childCount(); ++i)
        secret.child(i).setColour(combinacion[i]);
}

void GameController::EvaluarTirada()
{
    Code guess{};
    guess.fill(clSilver);
    for (int i = 0; i < panelActual->childCount(); ++i) {
        const BoardControl &hole = panelActual->child(i);
        if (isHoleTag(hole.tag()))
            guess[holePosition(hole.tag()) - 1] = hole.colour();
    }
    const Score score = scoreGuess(combinacion, guess);
    checkedKeys_.push_back(score);
    // Four exact matches leave no partial one, so the keys are all painted before the win.
    for (int k = 1; k <= kCodeLength; ++k) {
        const auto colour = keyColour(score, k);
        BoardControl *key = findByTag(*panelAyuda, k);
        if (colour && key) {
            key->setColour(*colour);
            key->setVisible(true);
        }
    }
    if (score.exact == kCodeLength)
        announceWin();
}

void GameController::announceWin()
{
    clock_.stop();
    primeravez = true;
    hora = clock_.Now();
    // Won at the first check: the clock never ran in this game, so it counts from this check
    // rather than from the previous game's start.
    if (tirada == 1) {
        horaInicio = hora;
        startedMs_ = clock_.steadyMs();
    }
    // For a win in row 1 both readings come from this same moment, so the time is about 0.
    wonAfterMs_ = clock_.steadyMs() - startedMs_;
    endedAfterMs_ = wonAfterMs_;
    const TDateTime tardado = daysFromMs(wonAfterMs_);
    board_.Label3().setCaption(TimeToStr(tardado, formats_));
    // Set before the modal message, so that PartidaTerminada refuses drags while it is open.
    // Button1Click also learns of the win from it.
    fin = true;
    MostrarCombinacion();

    const QString message =
        texts::winMessage(DateTimeToStr(hora, formats_), board_.Edit1().caption(), tirada,
                          FormatDateTime(texts::kDurationFormat, tardado));
    BoardControl &result = board_.Label2();
    result.setCaption(message);
    result.setVisible(true);
    result.setColour(clGreen);
    board_.ShowMessage(result.caption());
    board_.Button3().setVisible(true);
    board_.Button4().setVisible(true);
    board_.Button1().setEnabled(false);
}

void GameController::announceLoss()
{
    endedAfterMs_ = clock_.running() ? clock_.steadyMs() - startedMs_ : 0;
    MostrarCombinacion();
    const QString last = gaveUp_ ? texts::gaveUpLine(tirada) : texts::missedLine(tirada);
    const QString message = texts::lossMessage(board_.Edit1().caption(), last);
    BoardControl &result = board_.Label2();
    result.setCaption(message);
    result.setVisible(true);
    result.setColour(clRed);
    primeravez = true;
    clock_.stop();
    board_.ShowMessage(result.caption());
    // With |tirada| at 12 this makes PartidaTerminada true, and the next press of Button1 repeats
    // the announcement instead of scoring.
    inicioPartida = true;
}

// The date-times date the start and the win; the time between them is measured by the steady
// count, so that a change of the wall clock during a game never shows on the clock.
TDateTime GameController::elapsed() const
{
    return daysFromMs(clock_.steadyMs() - startedMs_);
}

void GameController::Timer1Timer()
{
    board_.Label3().setCaption(TimeToStr(elapsed(), formats_));
}

void GameController::HabilitarComprobar()
{
    if (!panelActual)
        return;
    bool full = true;
    for (int i = 0; i < panelActual->childCount(); ++i)
        if (isEmpty(panelActual->child(i)))
            full = false;
    board_.Button1().setEnabled(full);
}

bool GameController::PartidaTerminada() const
{
    // A loss leaves row 12 in play with the next check set to repeat the announcement; a game
    // given up leaves its row in play the same way.
    return fin || gaveUp_ || (inicioPartida && tirada >= kRows);
}

// |target| is a palette slot. A peg from the palette may go back only to its own place; one from
// the row needs an empty slot, so a drop here does not push another colour into the row.
bool GameController::Shape49DragOver(const BoardControl &target, const BoardControl &source) const
{
    if (PartidaTerminada() || paused_)
        return false;
    if (isPaletteTag(source.tag()))
        return &target == &source;
    if (isHoleTag(source.tag()))
        return !isEmpty(source) && isEmpty(target);
    return false;
}

// |target| is a hole. A palette peg needs it empty; a peg from another hole may land on a filled
// one, and the two then change places.
bool GameController::Shape5DragOve(const BoardControl &target, const BoardControl &source) const
{
    if (PartidaTerminada() || paused_)
        return false;
    if (isPaletteTag(source.tag()))
        return !isEmpty(source) && isEmpty(target);
    if (isHoleTag(source.tag()))
        return !isEmpty(source);
    return false;
}

// A move is a swap with an empty place: the source receives clSilver, so colours are neither
// copied nor lost. The drag rules are not tested here; giveHint and emptyRowInPlay ask the
// matching DragOver function first.
void GameController::exchangeColours(BoardControl &target, BoardControl &source)
{
    const TColor kept = target.colour();
    target.setColour(source.colour());
    source.setColour(kept);
    HabilitarComprobar();
}

void GameController::Shape49DragDrop(BoardControl &target, BoardControl &source)
{
    const Change change(*this);
    exchangeColours(target, source);
}

void GameController::Shape5DragDrop(BoardControl &target, BoardControl &source)
{
    const Change change(*this);
    exchangeColours(target, source);
}

// Counted from 1 to match the palette tags, as emptyRowInPlay uses it to find a colour's own slot;
// 0 matches none of them.
int GameController::dragCursorFor(TColor colour) const
{
    for (int i = 0; i < kPaletteSize; ++i)
        if (colour == colores[i])
            return i + 1;
    return 0;
}

bool GameController::giveHint()
{
    if (!inPlay() || paused_)
        return false;
    // Asked before anything moves: with no hint to give, the row stays as the player left it and
    // no change is reported.
    const std::optional<Code> hint = bestHint(colores, scoredRows());
    if (!hint)
        return false;
    // The listener hears of the filled row and the hint together, never of half a hint.
    const Change change(*this);
    // Brings the colours back to the palette, so that the loop finds each hinted one there, and
    // leaves the holes empty, as Shape5DragOve demands.
    emptyRowInPlay();
    for (int p = 1; p <= kCodeLength; ++p) {
        BoardControl *hole = findByTag(*panelActual, holeTag(p));
        // |hole| is tested inside the search, so a peg found means a hole found, and the drop may
        // use both.
        BoardControl *peg = paletteSlotWith([&](const BoardControl &slot) {
            return slot.colour() == (*hint)[p - 1] && hole && Shape5DragOve(*hole, slot);
        });
        if (peg)
            Shape5DragDrop(*hole, *peg);
    }
    hintUsed_ = true;
    return true;
}

// What the player has seen: each checked row's colours and the count of its green and black
// keys.
std::vector<ScoredRow> GameController::scoredRows() const
{
    std::vector<ScoredRow> rows;
    // Stops short of the row in play, which has no keys yet: with |tirada| 3, rows 1 and 2 are
    // read.
    for (int n = 1; n < tirada; ++n) {
        BoardControl *row = findByTag(board_.Panel1(), n);
        BoardControl *keys = findByTag(board_.Panel16(), n);
        if (!row || !keys)
            continue;
        ScoredRow scored;
        scored.guess.fill(clSilver);
        for (int i = 0; i < row->childCount(); ++i)
            if (isHoleTag(row->child(i).tag()))
                scored.guess[holePosition(row->child(i).tag()) - 1] = row->child(i).colour();
        for (int i = 0; i < keys->childCount(); ++i) {
            scored.score.exact += keys->child(i).colour() == clGreen;
            scored.score.partial += keys->child(i).colour() == clBlack;
        }
        rows.push_back(scored);
    }
    return rows;
}

// Every colour of the row in play goes back to the palette as a player would drag it: first
// those whose own slot is empty, into it, then the rest into the first empty slots.
void GameController::emptyRowInPlay()
{
    BoardControl &palette = board_.Panel14();
    // In a single pass, a colour whose slot is taken could fill the home of one in a later hole,
    // which would then be displaced too. The first pass settles those that can go home.
    for (const bool homeOnly : {true, false}) {
        for (int i = 0; i < panelActual->childCount(); ++i) {
            BoardControl &hole = panelActual->child(i);
            if (!isHoleTag(hole.tag()) || isEmpty(hole))
                continue;
            BoardControl *slot = findByTag(palette, dragCursorFor(hole.colour()));
            if (!slot || !Shape49DragOver(*slot, hole))
                slot = homeOnly ? nullptr : paletteSlotWith([&](const BoardControl &other) {
                    return Shape49DragOver(other, hole);
                });
            if (slot)
                Shape49DragDrop(*slot, hole);
        }
    }
}

BoardControl *
GameController::paletteSlotWith(const std::function<bool(const BoardControl &)> &wanted)
{
    BoardControl &palette = board_.Panel14();
    for (int i = 0; i < palette.childCount(); ++i)
        if (wanted(palette.child(i)))
            return &palette.child(i);
    return nullptr;
}

void GameController::giveUp()
{
    if (!inPlay())
        return;
    const Change change(*this);
    // A pause stops the clock, and announceLoss would then record 0 as the time played; resuming
    // first restarts a clock that ran.
    resume();
    gaveUp_ = true;
    // Before the first check the name box and a past win's folder button are still up; a game
    // given up shows what a lost one shows.
    board_.Edit1().setVisible(false);
    board_.Button4().setVisible(false);
    announceLoss();
    // The row in play was not checked: giving up on row 4 reports 3.
    notifyEnd(GameOutcome::GivenUp, tirada - 1);
}

void GameController::FormClose()
{
    if (!gameKept_)
        leaveGameInPlay();
}

void GameController::leaveGameInPlay()
{
    // From |tirada| 2 on, at least one row has been checked; a game left before its first check is
    // not told to the observer.
    if (inPlay() && tirada >= 2)
        notifyEnd(GameOutcome::Abandoned, tirada - 1);
}

GameController::Change::~Change()
{
    if (--game_.changing_ == 0 && game_.changed_)
        game_.changed_();
}

// Each game is told once: a repeated loss announcement or a second close tells nothing new.
void GameController::notifyEnd(GameOutcome outcome, int rows, qint64 elapsedMs)
{
    if (endTold_)
        return;
    // Set before the observer is called, so that a call coming back in from it tells nothing
    // twice. |ended_| is kept even without an observer, for result().
    endTold_ = true;
    ended_ = outcome;
    if (observer_)
        observer_->gameEnded({outcome, rows, elapsedMs, hintUsed_, gameId_, challenge_});
}

} // namespace cromadix
