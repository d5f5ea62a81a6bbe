// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board's sizes, apart from the colours so that what only counts rows or pegs is not rebuilt
// when a colour changes.
namespace cromadix
{

inline constexpr int kPaletteSize = 8;
inline constexpr int kCodeLength = 4;
inline constexpr int kRows = 12;

} // namespace cromadix
