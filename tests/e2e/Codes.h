// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The code space as the player reasons about it: four different colours out of the eight.
namespace cromadix::e2e
{

using Code = std::array<int, 4>; // palette pegs 0..7, all different

struct Score {
    int exact = 0; // right colour, right place
    int near = 0;  // right colour, other place
    bool operator==(const Score &) const = default;
};

struct Played {
    Code guess;
    Score score;
};

Score scoreOf(const Code &secret, const Code &guess);

// The 1680 codes in lexicographic order.
const QList<Code> &allCodes();

// The first code that would have scored every row as it did; none when the rows contradict
// each other.
std::optional<Code> firstConsistent(const QList<Played> &rows);

// A code some row already rules out, so playing it cannot win; none when no row is played.
// Different values of variety pick different codes, so the rows of a game do not all repeat.
std::optional<Code> ruledOut(const QList<Played> &rows, int variety);

// Colour names for messages: a palette peg 0..7, -1 for silver (empty), anything else "?".
QString pegName(int peg);
// "red lime blue black"; also reads rows taken from the screen, which may hold -1 and others.
QString describe(const Code &code);
QString describe(const Score &score);

} // namespace cromadix::e2e
