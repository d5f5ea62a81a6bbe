// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The main window as designed, in pixels at 96 dots per inch, relative to the parent's client area.
namespace cromadix::layout
{

inline constexpr QPoint kWindowPos{433, 107};
inline constexpr QSize kClientSize{596, 724};

inline constexpr QRect kLabel1{405, 42, 134, 16}; // sized to its text at run time
inline constexpr QRect kLabel2{371, 129, 217, 184};
inline constexpr QPoint kLabel3{405, 106};
inline constexpr QRect kJvLinkLabel1{16, 552, 248, 70};
inline constexpr QRect kImage1{291, 552, 152, 80};
inline constexpr QRect kButton1{371, 487, 114, 59};
inline constexpr QRect kPanel1{8, 9, 201, 480};
inline constexpr QRect kButton2{496, 487, 92, 59};
inline constexpr QRect kPanel14{8, 505, 349, 41};
inline constexpr QRect kPanel15{387, 60, 172, 40};
inline constexpr QRect kPanel16{220, 8, 137, 481};
inline constexpr QRect kEdit1{384, 7, 179, 21};
inline constexpr QRect kButton4{371, 381, 217, 43};
inline constexpr QRect kButton5{371, 334, 217, 43};
inline constexpr QRect kButton6{502, 651, 86, 65};
inline constexpr QRect kButton3{371, 432, 217, 47};

inline constexpr QSize kRowSize{201, 40};
inline constexpr QSize kKeyRowSize{137, 40};
inline constexpr int kHoleLefts[4] = {8, 48, 88, 128};
inline constexpr int kHoleTop = 2;
inline constexpr QSize kHoleSize{33, 36};
inline constexpr QRect kShape4{127, 3, 33, 36}; // row 1's fourth hole stands a pixel off
inline constexpr int kKeyLefts[4] = {8, 40, 71, 103};
inline constexpr int kKeyTop = 2;
inline constexpr QSize kKeySize{25, 36};
inline constexpr int kPaletteLeft = 7;
inline constexpr int kPaletteStep = 43;
inline constexpr int kPaletteTop = 5;
inline constexpr QSize kPalettePegSize{32, 32};
inline constexpr int kSecretLefts[4] = {9, 48, 88, 128};
inline constexpr int kSecretTop = 2;

// Character heights of the window's fonts, in pixels: every control's unless said.
inline constexpr int kWindowFontPixels = 11;
inline constexpr int kHeadingPixels = 13;  // Label1, Label2, the rows' numbers and Button1
inline constexpr int kDonationPixels = 12; // JvLinkLabel1

// ImageList1: twelve pictures of 16 x 16, by their numbers, side by side in one strip as an image
// list keeps them (one file reads far faster than twelve). 5, 7 and 8 are shown nowhere; they
// only keep the others' numbers.
inline constexpr int kImageCount = 12;
inline constexpr int kImageSide = 16;
inline constexpr int kClearImage = 0;        // the name box's button at rest
inline constexpr int kClearHotImage = 1;     // under the pointer
inline constexpr int kClearPressedImage = 2; // pressed
inline constexpr int kCheckImage = 3;        // Button1
inline constexpr int kCheckDisabledImage = 4;
inline constexpr int kRestartImage = 6; // Button2
inline constexpr int kFolderImage = 9;  // Button4
inline constexpr int kHelpImage = 10;   // Button5
inline constexpr int kExitImage = 11;   // Button6

// How far each button's picture stands in from its edge; for Button3, from its caption.
inline constexpr int kButton1PictureLeft = 5;
inline constexpr int kButton2PictureTop = 12;
inline constexpr int kButton4PictureLeft = 10;
inline constexpr int kButton5PictureLeft = 10;
inline constexpr int kButton6PictureTop = 5;
inline constexpr int kButton3PictureGap = 4;

// Row n (1..kRows) stands at 480 - 40 n in the board and 481 - 40 n in the key column.
constexpr int rowTop(int n)
{
    return 480 - 40 * n;
}
constexpr int keyRowTop(int n)
{
    return 481 - 40 * n;
}

} // namespace cromadix::layout
