// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"
#include "GameController.h"
#include "PegColour.h"
#include "Rules.h"
#include "Tags.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <vector>

// A random player for long runs of whole games, and the rules every board must keep after each
// of its moves. The same player drives the in-memory board and the real window, so a fault that
// only one of them shows stands out.
namespace cromadix::test
{

// A board under play: the controller, the controls the rules look at, and the player's hands.
class PlayedBoard
{
public:
    virtual ~PlayedBoard() = default;
    virtual const GameController &game() = 0;
    virtual BoardControl &rows() = 0;    // Panel1
    virtual BoardControl &palette() = 0; // Panel14
    virtual BoardControl &secret() = 0;  // Panel15
    virtual BoardControl &keyRows() = 0; // Panel16
    virtual bool checkEnabled() = 0;     // Button1
    virtual bool clockRunning() = 0;
    virtual QString name() = 0;

    virtual void drag(BoardControl &source, BoardControl &target) = 0;
    virtual void check() = 0;   // presses "Comprobar"
    virtual void restart() = 0; // presses "Reiniciar"
    virtual QStringList takeMessages() = 0;

    // Whether the board itself refuses drags that start or end outside the row in play and the
    // palette. The controller alone does not: the window's disabled rows do.
    virtual bool guardsDeadPegs() const { return false; }
};

struct PlayStats {
    long games = 0, wins = 0, losses = 0, restarts = 0;
    long checks = 0, drags = 0, refused = 0;
};

// Returns the first broken rule, or an empty string.
#define CROMADIX_TRY(expr)                                                                         \
    do {                                                                                           \
        const QString failure_ = (expr);                                                           \
        if (!failure_.isEmpty())                                                                   \
            return failure_;                                                                       \
    } while (false)

inline BoardControl &holeOf(BoardControl &row, int position)
{
    return *findByTag(row, holeTag(position));
}

inline Code guessIn(BoardControl &row)
{
    Code guess{};
    for (int p = 1; p <= kCodeLength; ++p)
        guess[std::size_t(p - 1)] = holeOf(row, p).colour();
    return guess;
}

// The keys a guess earns, worked out here rather than by the scoring under test: the code's
// colours all differ, so each of them found in the guess is one key, green where it stands in
// the same place.
inline Score expectedScore(const Code &code, const Code &guess)
{
    int exact = 0, found = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        exact += guess[i] == code[i];
        found += std::find(guess.begin(), guess.end(), code[i]) != guess.end();
    }
    return Score{exact, found - exact};
}

inline QString colourName(TColor c)
{
    return QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0'));
}

// The rules that hold between any two moves of any game. Once a game has ended its board is
// frozen: the last row still holds |finalGuess|, the row as checked, under its keys.
inline QString brokenInvariant(PlayedBoard &b, const Code &finalGuess)
{
    const GameController &g = b.game();
    const int n = g.tirada;
    if (n < 1 || n > kRows)
        return QStringLiteral("row in play %1 outside 1..%2").arg(n).arg(kRows);
    BoardControl *row = findByTag(b.rows(), n);
    if (!row || g.panelActual != row)
        return QStringLiteral("the controller's row is not the row tagged %1").arg(n);

    // The twelve live pegs: the palette and the row in play hold every colour exactly once.
    std::map<TColor, int> count;
    for (int i = 0; i < b.palette().childCount(); ++i)
        ++count[b.palette().child(i).colour()];
    for (int p = 1; p <= kCodeLength; ++p)
        ++count[holeOf(*row, p).colour()];
    for (TColor c : kPalette)
        if (count[c] != 1)
            return QStringLiteral("colour %1 is held by %2 live pegs")
                .arg(colourName(c))
                .arg(count[c]);
    if (count[clSilver] != kCodeLength || count.size() != std::size_t(kPaletteSize + 1))
        return QStringLiteral("the live pegs hold %1 empty places and %2 colours")
            .arg(count[clSilver])
            .arg(count.size());

    // The code: four different palette colours.
    for (std::size_t i = 0; i < g.combinacion.size(); ++i) {
        if (std::find(kPalette.begin(), kPalette.end(), g.combinacion[i]) == kPalette.end())
            return QStringLiteral("the code holds %1").arg(colourName(g.combinacion[i]));
        for (std::size_t j = 0; j < i; ++j)
            if (g.combinacion[i] == g.combinacion[j])
                return QStringLiteral("the code repeats a colour");
    }

    const bool won = g.fin;
    const bool lost = !won && g.inicioPartida;
    const bool ended = won || lost;
    if (lost && n != kRows)
        return QStringLiteral("lost at row %1").arg(n);
    if (ended && guessIn(*row) != finalGuess)
        return QStringLiteral("the last row changed after the end of the game");

    bool full = true;
    for (int p = 1; p <= kCodeLength; ++p)
        full = full && holeOf(*row, p).colour() != clSilver;
    if (!won && b.checkEnabled() != full)
        return QStringLiteral("\"Comprobar\" is %1 with the row %2")
            .arg(b.checkEnabled() ? "on" : "off", full ? "full" : "not full");

    for (int m = 1; m <= kRows; ++m) {
        BoardControl &r = *findByTag(b.rows(), m);
        BoardControl &k = *findByTag(b.keyRows(), m);
        if (r.visible() != (m <= n))
            return QStringLiteral("row %1 is %2 at row %3")
                .arg(m)
                .arg(r.visible() ? "shown" : "hidden")
                .arg(n);
        if (m <= n && r.enabled() != (m == n))
            return QStringLiteral("row %1 is %2 at row %3")
                .arg(m)
                .arg(r.enabled() ? "on" : "off")
                .arg(n);
        const bool checked = m < n || (m == n && ended);
        if (k.visible() != checked)
            return QStringLiteral("key row %1 is %2").arg(m).arg(k.visible() ? "shown" : "hidden");
        // Checked rows keep keys that score their guess; the others have blank keys.
        const Score s = checked ? expectedScore(g.combinacion, guessIn(r)) : Score{0, 0};
        for (int key = 1; key <= kCodeLength; ++key) {
            const TColor want = key <= s.exact               ? clGreen
                                : key <= s.exact + s.partial ? clBlack
                                                             : clBtnFace;
            const TColor have = findByTag(k, key)->colour();
            if (have != want)
                return QStringLiteral("key %1 of row %2 is %3 for a score of %4 + %5")
                    .arg(key)
                    .arg(m)
                    .arg(colourName(have))
                    .arg(s.exact)
                    .arg(s.partial);
        }
    }
    if (won && finalGuess != g.combinacion)
        return QStringLiteral("won without the code in the row");

    for (int i = 0; i < kCodeLength; ++i) {
        const TColor want = ended ? g.combinacion[std::size_t(i)] : clSilver;
        if (b.secret().child(i).colour() != want)
            return QStringLiteral("secret peg %1 shows %2")
                .arg(i + 1)
                .arg(colourName(b.secret().child(i).colour()));
    }

    // The clock runs from the first check to the end of the game.
    if (b.clockRunning() != (!ended && n > 1))
        return QStringLiteral("the clock is %1 at row %2")
            .arg(b.clockRunning() ? "running" : "stopped")
            .arg(n);
    return {};
}

// Plays whole games at random: moves pegs, checks rows, wins, loses, restarts midway.
class RandomPlayer
{
public:
    RandomPlayer(PlayedBoard &board, std::mt19937 &rng) : b_(board), rng_(rng) {}

    // Run at set moments by the board's owner: the first before any move of a game, the second
    // once a win has been announced. A non-empty result fails the run.
    std::function<QString()> onGameStart;
    std::function<QString()> onWin;
    int maxDetours = 3; // random drags before filling a row

    PlayStats stats;

    // One game, from a fresh row 1 to the press of "Reiniciar" that starts the next.
    QString playGame()
    {
        ++stats.games;
        CROMADIX_TRY(verified(QStringLiteral("start")));
        if (b_.game().tirada != 1 || b_.game().fin || b_.game().inicioPartida)
            return QStringLiteral("a game starts at row %1").arg(b_.game().tirada);
        if (onGameStart)
            CROMADIX_TRY(onGameStart());

        enum Plan { Win, Loss, Restart };
        const int roll = pick(100);
        const Plan plan = roll < 45 ? Win : roll < 70 ? Loss : Restart;
        const int stopRow = 1 + pick(kRows);
        for (;;) {
            const int n = b_.game().tirada;
            if (plan == Restart && n == stopRow) {
                CROMADIX_TRY(detours(pick(maxDetours + 1)));
                ++stats.restarts;
                return restart();
            }
            CROMADIX_TRY(detours(pick(maxDetours + 1)));
            CROMADIX_TRY(
                fill(plan == Win && n == stopRow ? b_.game().combinacion : missingGuess()));
            if (pick(4) == 0) // trade two holes: the row stays full, the guess may change
                CROMADIX_TRY(dragChecked(hole(1 + pick(4)), hole(1 + pick(4))));

            finalGuess_ = guessIn(*b_.game().panelActual);
            b_.check();
            ++stats.checks;
            CROMADIX_TRY(verified(QStringLiteral("check of row %1").arg(n)));
            const QStringList shown = b_.takeMessages();
            if (b_.game().fin) {
                ++stats.wins;
                CROMADIX_TRY(expectWin(shown, n));
                if (onWin)
                    CROMADIX_TRY(onWin());
                CROMADIX_TRY(detours(pick(maxDetours + 1)));
                return restart();
            }
            if (b_.game().inicioPartida) {
                ++stats.losses;
                CROMADIX_TRY(expectLoss(shown));
                // After a loss the board is frozen, and "Comprobar" says it again.
                CROMADIX_TRY(detours(pick(maxDetours + 1)));
                if (b_.checkEnabled() && pick(2) == 0) {
                    b_.check();
                    CROMADIX_TRY(verified(QStringLiteral("check after the loss")));
                    CROMADIX_TRY(expectLoss(b_.takeMessages()));
                }
                return restart();
            }
            if (!shown.isEmpty())
                return QStringLiteral("a message at row %1: %2").arg(n).arg(shown.join(u'|'));
            if (b_.game().tirada != n + 1)
                return QStringLiteral("row %1 after checking row %2").arg(b_.game().tirada).arg(n);
        }
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

private:
    BoardControl &hole(int position) { return holeOf(*b_.game().panelActual, position); }

    QString verified(const QString &step)
    {
        const Code checked = b_.game().fin || b_.game().inicioPartida
                                 ? finalGuess_
                                 : guessIn(*b_.game().panelActual);
        const QString broken = brokenInvariant(b_, checked);
        if (broken.isEmpty())
            return {};
        return QStringLiteral("game %1, after %2: %3").arg(stats.games).arg(step, broken);
    }

    QString restart()
    {
        b_.restart();
        return verified(QStringLiteral("restart"));
    }

    QString expectWin(const QStringList &shown, int n)
    {
        if (shown.size() != 1 ||
            !shown[0].contains(QStringLiteral("¡¡¡ ENHORABUENA !!!\r\n") + b_.name() +
                               QStringLiteral("\r\n¡¡¡ LO CONSEGUISTE !!!")) ||
            !shown[0].contains(QStringLiteral("Has necesitado %1 intentos").arg(n)))
            return QStringLiteral("game %1, win at row %2 told as: %3")
                .arg(stats.games)
                .arg(n)
                .arg(shown.join(u'|'));
        if (b_.checkEnabled())
            return QStringLiteral("\"Comprobar\" stays on after a win");
        return {};
    }

    QString expectLoss(const QStringList &shown)
    {
        const QString want = QStringLiteral("¡¡¡ LO SIENTO !!!\r\n") + b_.name() +
                             QStringLiteral("\r\n\r\n¡¡¡ Fallaste 12 intentos !!!");
        if (shown != QStringList{want})
            return QStringLiteral("game %1, loss told as: %2")
                .arg(stats.games)
                .arg(shown.join(u'|'));
        return {};
    }

    // Four different colours that do not make the code.
    Code missingGuess()
    {
        for (;;) {
            std::vector<TColor> left(kPalette.begin(), kPalette.end());
            std::shuffle(left.begin(), left.end(), rng_);
            Code guess{};
            std::copy_n(left.begin(), kCodeLength, guess.begin());
            if (guess != b_.game().combinacion)
                return guess;
        }
    }

    std::vector<BoardControl *> livePegs()
    {
        std::vector<BoardControl *> pegs;
        for (int i = 0; i < b_.palette().childCount(); ++i)
            pegs.push_back(&b_.palette().child(i));
        for (int p = 1; p <= kCodeLength; ++p)
            pegs.push_back(&hole(p));
        return pegs;
    }

    // Pegs a player can grab or aim at but that must never move: played rows, keys, the secret.
    std::vector<BoardControl *> deadPegs()
    {
        std::vector<BoardControl *> pegs;
        for (int m = 1; m < b_.game().tirada; ++m) {
            for (int p = 1; p <= kCodeLength; ++p)
                pegs.push_back(&holeOf(*findByTag(b_.rows(), m), p));
            for (int k = 1; k <= kCodeLength; ++k)
                pegs.push_back(findByTag(*findByTag(b_.keyRows(), m), k));
        }
        for (int i = 0; i < b_.secret().childCount(); ++i)
            pegs.push_back(&b_.secret().child(i));
        return pegs;
    }

    bool accepts(BoardControl &target, BoardControl &source)
    {
        return isPaletteTag(target.tag()) ? b_.game().Shape49DragOver(target, source)
                                          : b_.game().Shape5DragOve(target, source);
    }

    // A drag whose outcome is known beforehand: an accepted drop trades the two colours, any
    // other leaves every peg as it was.
    QString dragChecked(BoardControl &source, BoardControl &target, bool mustTake = false,
                        bool dead = false)
    {
        const TColor from = source.colour(), to = target.colour();
        const bool accepted = !dead && accepts(target, source);
        if (mustTake && !accepted)
            return QStringLiteral("game %1: a needed drag was refused").arg(stats.games);
        const Code row = guessIn(*b_.game().panelActual);
        b_.drag(source, target);
        ++stats.drags;
        stats.refused += accepted ? 0 : 1;
        const bool traded = target.colour() == from && source.colour() == to;
        const bool kept = target.colour() == to && source.colour() == from &&
                          guessIn(*b_.game().panelActual) == row;
        if (accepted ? !traded : !kept)
            return QStringLiteral("game %1: a drag of %2 onto %3 (tags %4, %5) %6")
                .arg(stats.games)
                .arg(colourName(from), colourName(to))
                .arg(source.tag())
                .arg(target.tag())
                .arg(accepted ? "was not taken" : "changed the board");
        return verified(QStringLiteral("a drag"));
    }

    QString detours(int count)
    {
        for (int i = 0; i < count; ++i) {
            if (b_.guardsDeadPegs() && pick(4) == 0) {
                const auto dead = deadPegs();
                const auto live = livePegs();
                BoardControl *d = dead[std::size_t(pick(int(dead.size())))];
                BoardControl *l = live[std::size_t(pick(int(live.size())))];
                CROMADIX_TRY(pick(2) ? dragChecked(*d, *l, false, true)
                                     : dragChecked(*l, *d, false, true));
                continue;
            }
            const auto live = livePegs();
            CROMADIX_TRY(dragChecked(*live[std::size_t(pick(int(live.size())))],
                                     *live[std::size_t(pick(int(live.size())))]));
        }
        return {};
    }

    // Puts |want| into the row in play as a player would: clear a hole, bring the colour from
    // wherever it is.
    QString fill(const Code &want)
    {
        for (int p = 1; p <= kCodeLength; ++p) {
            BoardControl &h = hole(p);
            const TColor colour = want[std::size_t(p - 1)];
            if (h.colour() == colour)
                continue;
            if (h.colour() != clSilver) {
                std::vector<BoardControl *> empty;
                for (int i = 0; i < b_.palette().childCount(); ++i)
                    if (b_.palette().child(i).colour() == clSilver)
                        empty.push_back(&b_.palette().child(i));
                if (empty.empty())
                    return QStringLiteral("no empty palette slot for a coloured hole");
                CROMADIX_TRY(dragChecked(h, *empty[std::size_t(pick(int(empty.size())))], true));
            }
            BoardControl *from = nullptr;
            for (BoardControl *peg : livePegs())
                if (peg != &h && peg->colour() == colour)
                    from = peg;
            if (!from)
                return QStringLiteral("colour %1 is not on the board").arg(colourName(colour));
            CROMADIX_TRY(dragChecked(*from, h, true));
        }
        return {};
    }

    PlayedBoard &b_;
    std::mt19937 &rng_;
    Code finalGuess_{}; // the row in play as last checked
};

} // namespace cromadix::test
