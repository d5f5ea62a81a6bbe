// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PegColour.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>

// The main window as designed, as the player sees it on a bare X server (no frame): client
// coordinates unless a name says "screen".
namespace cromadix::e2e::design
{

inline constexpr QPoint kClientOrigin{433, 107};
inline constexpr QSize kClientSize{596, 724};
inline constexpr QRect kScreenClient{kClientOrigin, kClientSize};

inline constexpr QRect kBoard{8, 9, 201, 480};
inline constexpr QRect kKeyColumn{220, 8, 137, 481};
inline constexpr QRect kPalette{8, 505, 349, 41};
inline constexpr QRect kSecretRow{387, 60, 172, 40};
inline constexpr QRect kNameBox{384, 7, 179, 21};
inline constexpr QRect kLabel1{405, 42, 134, 16};
// The clock is sized to its text; this band holds it whatever the time, and nothing else.
inline constexpr QRect kClock{371, 103, 217, 25};
inline constexpr QRect kResult{371, 129, 217, 184};
inline constexpr QRect kHelpButton{371, 334, 217, 43};
inline constexpr QRect kFolderButton{371, 381, 217, 43};
inline constexpr QRect kPhotoButton{371, 432, 217, 47};
inline constexpr QRect kCheckButton{371, 487, 114, 59};
inline constexpr QRect kRestartButton{496, 487, 92, 59};
inline constexpr QRect kExitButton{502, 651, 86, 65};
inline constexpr QRect kDonationText{16, 552, 248, 50};
inline constexpr QRect kDonationPicture{291, 552, 152, 80};

inline constexpr QRect kScreenHelp{433, 89, 608, 673};
inline constexpr QRect kHelpCloseButton{533, 648, 75, 25}; // inside the help window

// The game's colours as the screen shows them, read from the game itself so that a changed
// colour is looked for as changed.
constexpr QRgb onScreen(TColor colour)
{
    return qRgb(redOf(colour), greenOf(colour), blueOf(colour));
}
inline constexpr QRgb kRed = onScreen(clRed);
inline constexpr QRgb kLime = onScreen(clLime);
inline constexpr QRgb kBlue = onScreen(clBlue);
inline constexpr QRgb kFuchsia = onScreen(clFuchsia);
inline constexpr QRgb kYellow = onScreen(clYellow);
inline constexpr QRgb kOrange = onScreen(clOrange);
inline constexpr QRgb kBrown = onScreen(clBrown);
inline constexpr QRgb kBlack = onScreen(clBlack);
inline constexpr QRgb kSilver = onScreen(clSilver);
inline constexpr QRgb kGreen = onScreen(clGreen);
inline constexpr QRgb kNavy = onScreen(clNavy);

// Palette peg i (0..7) holds kPaletteColours[i] at the start of every row.
inline constexpr std::array<QRgb, 8> kPaletteColours = {
    onScreen(cromadix::kPalette[0]), onScreen(cromadix::kPalette[1]),
    onScreen(cromadix::kPalette[2]), onScreen(cromadix::kPalette[3]),
    onScreen(cromadix::kPalette[4]), onScreen(cromadix::kPalette[5]),
    onScreen(cromadix::kPalette[6]), onScreen(cromadix::kPalette[7])};

using cromadix::kRows;

// Rows and positions count from 1; palette pegs from 0 to 7.
QRect rowRect(int row);
QRect keyRowRect(int row);
// The centre pixel of each peg's circle.
QPoint holeCentre(int row, int position);
QPoint keyCentre(int row, int position);
QPoint paletteCentre(int index);
QPoint secretCentre(int position);

inline QPoint toScreen(QPoint client)
{
    return client + kClientOrigin;
}
inline QRect toScreen(QRect client)
{
    return client.translated(kClientOrigin);
}

} // namespace cromadix::e2e::design
