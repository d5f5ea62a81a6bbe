// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardSize.h"

#include <array>
#include <cstdint>

// The colour values the board holds and their arrays, without the colours themselves
// (PegColour.h), so that changing a colour rebuilds only what uses one.
namespace cromadix
{

// Low byte red, then green, then blue; a top byte of 0xFF names a system colour.
// Colours are compared as whole values.
using TColor = std::uint32_t;

// colores[1..8] of the game, held zero-based: index i - 1 is palette colour i.
using Palette = std::array<TColor, kPaletteSize>;
// Positions 1..4, held zero-based.
using Code = std::array<TColor, kCodeLength>;

inline constexpr int redOf(TColor c)
{
    return int(c & 0xFF);
}
inline constexpr int greenOf(TColor c)
{
    return int((c >> 8) & 0xFF);
}
inline constexpr int blueOf(TColor c)
{
    return int((c >> 16) & 0xFF);
}
inline constexpr TColor rgb(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

} // namespace cromadix
