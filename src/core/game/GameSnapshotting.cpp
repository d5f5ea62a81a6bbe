// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play taken as plain values and shown again from them, for a game that goes on in
// the next run of the program.
#include "GameController.h"
#include "GameId.h"
#include "PegColour.h"
#include "Tags.h"

#include <algorithm>

namespace cromadix
{

Code GameController::rowColours(BoardControl &row) const
{
    Code pegs{};
    pegs.fill(clSilver);
    for (int i = 0; i < row.childCount(); ++i)
        if (isHoleTag(row.child(i).tag()))
            pegs[holePosition(row.child(i).tag()) - 1] = row.child(i).colour();
    return pegs;
}

GameSnapshot GameController::snapshot() const
{
    GameSnapshot s;
    s.secret = combinacion;
    for (const ScoredRow &row : scoredRows())
        s.rows.push_back({row.guess, row.score});
    if (panelActual)
        s.rowInPlay = rowColours(*panelActual);
    else
        s.rowInPlay.fill(clSilver);
    BoardControl &palette = board_.Panel14();
    s.palette.fill(clSilver);
    for (int i = 0; i < palette.childCount(); ++i)
        if (isPaletteTag(palette.child(i).tag()))
            s.palette[std::size_t(palette.child(i).tag() - 1)] = palette.child(i).colour();
    s.name = board_.Edit1().caption();
    s.hintUsed = hintUsed_;
    s.clockRunning = paused_ ? pausedClockRan_ : clock_.running();
    const long long now = paused_ ? pausedAtMs_ : clock_.steadyMs();
    s.elapsedMs = s.clockRunning ? std::max(0LL, now - startedMs_) : 0;
    s.elapsedMs = std::min(s.elapsedMs, kMaxClockMs);
    s.started = horaInicio;
    s.id = gameId_;
    s.challenge = challenge_;
    s.paused = paused_;
    return s;
}

void GameController::restore(const GameSnapshot &s)
{
    combinacion = s.secret;
    // A game kept by an older version had none: it gets one now, and keeps it from here on.
    gameId_ = s.id.isEmpty() ? newGameId() : s.id;
    challenge_ = s.challenge;
    checkedKeys_.clear();
    for (const CheckedRow &row : s.rows)
        checkedKeys_.push_back(row.score);
    ended_.reset();
    VaciarFila(board_.Panel15());
    fin = false;
    primeravez = false;
    hintUsed_ = s.hintUsed;
    gaveUp_ = false;
    endTold_ = false;
    paused_ = false;
    hideRowsAndKeys();
    panelActual = nullptr;

    // Each checked row as its check left it: its pegs, its keys shown, the row closed.
    tirada = 0;
    for (const CheckedRow &row : s.rows) {
        ActivarFila(++tirada);
        for (int p = 1; p <= kCodeLength; ++p)
            if (BoardControl *hole = findByTag(*panelActual, holeTag(p)))
                hole->setColour(row.pegs[std::size_t(p - 1)]);
        panelAyuda->setVisible(true);
        for (int k = 1; k <= kCodeLength; ++k) {
            const auto colour = keyColour(row.score, k);
            BoardControl *key = findByTag(*panelAyuda, k);
            if (colour && key) {
                key->setColour(*colour);
                key->setVisible(true);
            }
        }
    }
    ActivarFila(++tirada);
    for (int p = 1; p <= kCodeLength; ++p)
        if (BoardControl *hole = findByTag(*panelActual, holeTag(p)))
            hole->setColour(s.rowInPlay[std::size_t(p - 1)]);
    BoardControl &palette = board_.Panel14();
    for (int i = 0; i < palette.childCount(); ++i)
        if (isPaletteTag(palette.child(i).tag()))
            palette.child(i).setColour(s.palette[std::size_t(palette.child(i).tag() - 1)]);
    inicioPartida = false;
    HabilitarComprobar();

    const bool checked = !s.rows.empty();
    board_.Label2().setVisible(false);
    board_.Button3().setVisible(false);
    board_.Edit1().setVisible(!checked);
    board_.Button4().setVisible(!checked);
    board_.Edit1().setCaption(s.name);
    clock_.stop();
    board_.Label3().setCaption(QString());
    horaInicio = s.started;
    if (s.clockRunning) {
        startedMs_ = clock_.steadyMs() - s.elapsedMs;
        clock_.start();
        // The label as the ticks left it: empty in the first second, as after a first check.
        if (s.elapsedMs >= 1000)
            Timer1Timer();
    }
    // A game kept paused comes back paused, its clock where the pause left it.
    if (s.paused) {
        paused_ = true;
        pausedClockRan_ = s.clockRunning;
        pausedAtMs_ = clock_.steadyMs();
        clock_.stop();
    }
}

} // namespace cromadix
