#pragma once

#include <array>
#include <cstdint>

namespace cromadix
{

// Low byte red, then green, then blue; a top byte of 0xFF names a system colour.
// Colours are compared as whole values.
using TColor = std::uint32_t;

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

inline constexpr int kPaletteSize = 8;
inline constexpr int kCodeLength = 4;
inline constexpr int kRows = 12;

// colores[1..8] of the game, held zero-based: index i - 1 is palette colour i.
using Palette = std::array<TColor, kPaletteSize>;
// Positions 1..4, held zero-based.
using Code = std::array<TColor, kCodeLength>;

inline constexpr Palette kPalette = {clRed,    clLime,   clBlue,  clFuchsia,
                                     clYellow, clOrange, clBrown, clBlack};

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
