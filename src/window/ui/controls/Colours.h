// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourTypes.h"

#include <QColor>
#include <QPalette>

namespace cromadix
{

// A peg colour as Qt draws it; system colours (top byte 0xFF) come from the palette in force.
QColor toQColor(TColor colour, const QPalette &palette);

} // namespace cromadix
