// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

namespace cromadix::hint
{

// Positions of the hint's own games with more codes left than this keep their guess in kTable;
// the others are searched exactly when asked.
inline constexpr int kTableAbove = 60;

// The hint's guesses in its own games (game/HintTable.cpp, written by make_hint_table).
extern const std::span<const std::uint16_t> kTable;

} // namespace cromadix::hint
