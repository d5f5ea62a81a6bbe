// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colours.h"

namespace cromadix
{

QColor toQColor(TColor colour, const QPalette &palette)
{
    if ((colour >> 24) == 0xFF) {
        switch (colour & 0xFF) {
        case 5: // window
            return palette.color(QPalette::Base);
        case 8: // window text
            return palette.color(QPalette::WindowText);
        case 15: // button face
            return palette.color(QPalette::Button);
        case 16: // button shadow
            return palette.color(QPalette::Dark);
        case 20: // button highlight
            return palette.color(QPalette::Light);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

} // namespace cromadix
