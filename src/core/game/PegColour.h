// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourTypes.h"

// The colours of the pegs, the holes and the keys, and the palette they make.
namespace cromadix
{

inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clOrange = 0x4080FF;
inline constexpr TColor clBrown = 0x004080;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clNavy = 0x800000;

inline constexpr TColor clSilver = 0xC0C0C0;    // empty hole, empty palette slot, hidden code
inline constexpr TColor clGreen = 0x008000;     // key: right colour, right place
inline constexpr TColor clBtnFace = 0xFF00000F; // blank key peg (system colour 15)

inline constexpr Palette kPalette = {clRed,    clLime,   clBlue,  clFuchsia,
                                     clYellow, clOrange, clBrown, clBlack};

} // namespace cromadix
