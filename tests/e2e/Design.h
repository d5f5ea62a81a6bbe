// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kLime = 0xFF00FF00;
inline constexpr QRgb kBlue = 0xFF0000FF;
inline constexpr QRgb kFuchsia = 0xFFFF00FF;
inline constexpr QRgb kYellow = 0xFFFFFF00;
inline constexpr QRgb kOrange = 0xFFFF8040;
inline constexpr QRgb kBrown = 0xFF804000;
inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kSilver = 0xFFC0C0C0;
inline constexpr QRgb kGreen = 0xFF008000;
inline constexpr QRgb kNavy = 0xFF000080;

// Palette peg i (0..7) holds kPaletteColours[i] at the start of every row.
inline constexpr std::array<QRgb, 8> kPaletteColours = {kRed,    kLime,   kBlue,  kFuchsia,
                                                        kYellow, kOrange, kBrown, kBlack};

inline constexpr int kRows = 12;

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
